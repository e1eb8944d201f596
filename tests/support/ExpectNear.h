#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Vector3.h"

// Two points agree on each axis within `tol`; a failure names the case.
inline void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what,
                       float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}
