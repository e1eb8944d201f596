/*
 * Exposes the World's clocks as read-only values; the time scale is the one thing written here.
 */
#include "platform/engine/Time.h"

#include "platform/engine/World.h"

float Time::deltaTime() {
    return World::get().deltaTime;
}
float Time::unscaledDeltaTime() {
    return World::get().unscaledDeltaTime;
}
float Time::time() {
    // Narrowed to float: from 131072 s on, neighbouring values are 1/64 s apart, so long waits
    // need timeExact().
    return static_cast<float>(World::get().time);
}
float Time::unscaledTime() {
    return static_cast<float>(World::get().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(World::get().realtime);
}
int Time::frameCount() {
    return World::get().frameCount;
}
float Time::timeScale() {
    return World::get().timeScale;
}
void Time::setTimeScale(float scale) {
    // Written as a test for > 0 so that NaN becomes 0 as well.
    World::get().timeScale = scale > 0.0f ? scale : 0.0f;
}
double Time::timeExact() {
    return World::get().time;
}
double Time::realtimeExact() {
    return World::get().realtime;
}
