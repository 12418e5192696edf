#pragma once
// Where a widget's image name is looked up: a file through the search paths, or a sprite frame.

namespace engine {

enum class TextureResType { LOCAL, PLIST };

}  // namespace engine
