#include "model/GolfDocment.h"

#include <memory>

namespace _GolfLib {

void GolfDocment::Reset() {
    // Destroying and rebuilding the block in place keeps every reference above valid: the
    // new members take the old ones' storage.
    std::destroy_at(&s_Records);
    std::construct_at(&s_Records);
}

}  // namespace _GolfLib
