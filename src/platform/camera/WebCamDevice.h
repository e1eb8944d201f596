#pragma once

#include <string>

// One camera of the platform's camera list; a live camera texture opens it by this name.
struct WebCamDevice {
    std::string name;
};
