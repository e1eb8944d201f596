#include "model/GolfPlay.h"

#include <cstdlib>

#include "platform/os/Screen.h"

namespace _GolfLib {

namespace {

struct ScreenAspect {
    int num;  // expected height = width * num / den, truncated
    int den;
    int type;
    GolfResolution next;
};

// Tested in this order; the first within 4 pixels of the real height wins, so 4:3 is tried
// before 7:5 and 16:9 before 16:10.
constexpr ScreenAspect kAspects[] = {
    {3, 4, 0, {1280, 960}},  {5, 7, 0, {1076, 768}},   {9, 16, 2, {1280, 720}},
    {5, 8, 1, {1280, 800}},  {9, 18, 3, {1440, 720}},  {18, 37, 4, {1480, 720}},
    {9, 19, 5, {1520, 720}}, {18, 39, 6, {1560, 720}}, {9, 20, 7, {1600, 720}},
    {9, 21, 8, {1960, 840}}, {9, 22, 8, {1760, 720}},
};

}  // namespace

void GolfPlay::ScreenTypeCheck() {
    ScreenTypeCheck(Screen::Width(), Screen::Height());
}

void GolfPlay::ScreenTypeCheck(int width, int height) {
    m_Screen_Prev = {width, height};
    if (width <= 0 || height <= 0) {
        // No usable size (a zero width would match 4:3 and divide by zero below): keep the
        // reference canvas.
        m_Screen_Type = -1;
        m_Screen_Next = {1280, 720};
        return;
    }
    for (const ScreenAspect& aspect : kAspects) {
        const long long expected = static_cast<long long>(width) * aspect.num / aspect.den;
        if (std::llabs(expected - height) < 4) {
            m_Screen_Type = aspect.type;
            m_Screen_Next = aspect.next;
            return;
        }
    }
    m_Screen_Type = -1;
    m_Screen_Next = {
        1280, static_cast<int>(static_cast<float>(height) * 1280.0f / static_cast<float>(width))};
}

}  // namespace _GolfLib
