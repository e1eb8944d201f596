/*
 * Holds the installed backend in one shared pointer; a replaced backend lives on while a caller
 * still holds it.
 */
#include "platform/camera/CameraBackend.h"

#include <utility>

namespace {

std::shared_ptr<CameraBackend>& Slot() {
    static std::shared_ptr<CameraBackend> installed;
    return installed;
}

}  // namespace

void CameraBackend::Install(std::shared_ptr<CameraBackend> backend) {
    Slot() = std::move(backend);
}

std::shared_ptr<CameraBackend> CameraBackend::Installed() {
    return Slot();
}
