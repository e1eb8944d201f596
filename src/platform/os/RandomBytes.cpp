#include "platform/os/RandomBytes.h"

#include <sodium.h>

void RandomBytes::Fill(std::span<std::uint8_t> out) {
    // sodium_init picks the generator once; it is safe to call again and from several threads.
    static const bool ready = sodium_init() >= 0;
    (void)ready;
    randombytes_buf(out.data(), out.size());
}
