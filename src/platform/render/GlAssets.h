#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where the backend finds the image files named by resource path ("UI/Menu/Back"): under the
// assets root, which is content/assets of the source tree this file was built from until the
// app sets another. Resource paths are relative, with no empty, "." or ".." parts, so a path
// never leaves the root.
class GlAssets {
  public:
    static std::string Root();
    // An empty text returns to the default.
    static void SetRoot(std::string_view folder);

    // The file of an image resource: <root>/<path> when that names a file (a path that gives
    // its extension), else the first of <root>/<path>.png, .jpg, .jpeg that exists. None for a
    // bad path or when there is no such file.
    static std::optional<std::string> FindImage(std::string_view resourcePath);
    static bool GoodPath(std::string_view resourcePath);
};
