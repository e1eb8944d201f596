#pragma once

#include <string>

// A loaded scene: its name and a handle unique for this load.
struct Scene {
    int handle = 0;
    std::string name;
    bool isLoaded = false;
    bool operator==(const Scene& o) const { return handle == o.handle; }
};
