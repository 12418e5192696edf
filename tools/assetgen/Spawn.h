#pragma once
// Runs an external program (espeak-ng, lame, ffmpeg) without a shell.
#include <string>
#include <vector>

// Runs argv[0] found on PATH with the arguments; optional bytes go to its standard input; its
// output is discarded. Returns the exit status, or -1 when it could not start.
int runProgram(const std::vector<std::string>& argv, const std::string& input = {});

// True when a program of that name is on PATH.
[[nodiscard]] bool haveProgram(const std::string& name);
