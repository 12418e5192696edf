// SDL2_mixer is opened when the first of its functions is called, not at start-up: only a window
// plays sound, and the mixer brings some fifteen libraries of its own (decoders, sound servers).
// These are its functions as SdlAudio calls them, each passing on to the library's own; without
// the library each fails the way the mixer reports a failure, with the reason as SDL's error.
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

namespace {

void* mixerLibrary() {
    static void* const handle = [] {
        void* h = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!h)
            SDL_SetError("SDL2_mixer cannot be loaded: %s", dlerror());
        return h;
    }();
    return handle;
}

// The library's own definition of the function `Self` stands for, looked up once.
template <auto Self>
decltype(Self) mixer(const char* name) {
    static const auto real = [name] {
        void* h = mixerLibrary();
        return reinterpret_cast<decltype(Self)>(h ? dlsym(h, name) : nullptr);
    }();
    return real;
}

template <auto Self, class R, class... A>
R call(const char* name, R failed, A... args) {
    const auto real = mixer<Self>(name);
    return real ? real(args...) : failed;
}

template <auto Self, class... A>
void callVoid(const char* name, A... args) {
    if (const auto real = mixer<Self>(name))
        real(args...);
}

}  // namespace

extern "C" {

int Mix_Init(int flags) {
    return call<&Mix_Init>("Mix_Init", 0, flags);
}
void Mix_Quit(void) {
    callVoid<&Mix_Quit>("Mix_Quit");
}
int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
    return call<&Mix_OpenAudio>("Mix_OpenAudio", -1, frequency, format, channels, chunksize);
}
void Mix_CloseAudio(void) {
    callVoid<&Mix_CloseAudio>("Mix_CloseAudio");
}
int Mix_AllocateChannels(int numchans) {
    return call<&Mix_AllocateChannels>("Mix_AllocateChannels", 0, numchans);
}
Mix_Chunk* Mix_LoadWAV_RW(SDL_RWops* src, int freesrc) {
    return call<&Mix_LoadWAV_RW>("Mix_LoadWAV_RW", static_cast<Mix_Chunk*>(nullptr), src, freesrc);
}
Mix_Music* Mix_LoadMUS_RW(SDL_RWops* src, int freesrc) {
    return call<&Mix_LoadMUS_RW>("Mix_LoadMUS_RW", static_cast<Mix_Music*>(nullptr), src, freesrc);
}
void Mix_FreeChunk(Mix_Chunk* chunk) {
    callVoid<&Mix_FreeChunk>("Mix_FreeChunk", chunk);
}
void Mix_FreeMusic(Mix_Music* music) {
    callVoid<&Mix_FreeMusic>("Mix_FreeMusic", music);
}
int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    return call<&Mix_PlayChannel>("Mix_PlayChannel", -1, channel, chunk, loops);
}
int Mix_PlayChannelTimed(int channel, Mix_Chunk* chunk, int loops, int ticks) {
    return call<&Mix_PlayChannelTimed>("Mix_PlayChannelTimed", -1, channel, chunk, loops, ticks);
}
int Mix_PlayMusic(Mix_Music* music, int loops) {
    return call<&Mix_PlayMusic>("Mix_PlayMusic", -1, music, loops);
}
int Mix_Volume(int channel, int volume) {
    return call<&Mix_Volume>("Mix_Volume", 0, channel, volume);
}
int Mix_VolumeMusic(int volume) {
    return call<&Mix_VolumeMusic>("Mix_VolumeMusic", 0, volume);
}
int Mix_HaltChannel(int channel) {
    return call<&Mix_HaltChannel>("Mix_HaltChannel", 0, channel);
}
int Mix_HaltMusic(void) {
    return call<&Mix_HaltMusic>("Mix_HaltMusic", 0);
}
void Mix_Pause(int channel) {
    callVoid<&Mix_Pause>("Mix_Pause", channel);
}
void Mix_Resume(int channel) {
    callVoid<&Mix_Resume>("Mix_Resume", channel);
}
void Mix_PauseMusic(void) {
    callVoid<&Mix_PauseMusic>("Mix_PauseMusic");
}
void Mix_ResumeMusic(void) {
    callVoid<&Mix_ResumeMusic>("Mix_ResumeMusic");
}
int Mix_Playing(int channel) {
    return call<&Mix_Playing>("Mix_Playing", 0, channel);
}
int Mix_PlayingMusic(void) {
    return call<&Mix_PlayingMusic>("Mix_PlayingMusic", 0);
}
Mix_Chunk* Mix_GetChunk(int channel) {
    return call<&Mix_GetChunk>("Mix_GetChunk", static_cast<Mix_Chunk*>(nullptr), channel);
}

}  // extern "C"
