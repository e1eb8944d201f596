#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <type_traits>

// A number read from a record field: bools, ints, floats, enumerations and atomics of them.
template <class T>
double FieldNumber(const T& value) {
    if constexpr (requires { value.load(); }) {
        return FieldNumber(value.load());
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<double>(static_cast<std::underlying_type_t<T>>(value));
    } else {
        return static_cast<double>(value);
    }
}

// One named field value against the value it must hold; every kind above converts to double
// exactly, so one table can mix them.
struct FieldValue {
    template <class A, class E>
    FieldValue(const char* n, const A& a, const E& e)
        : name(n), actual(FieldNumber(a)), expected(FieldNumber(e)) {}

    const char* name;
    double actual;
    double expected;
};

inline void ExpectFields(std::initializer_list<FieldValue> fields) {
    for (const FieldValue& f : fields) {
        EXPECT_EQ(f.actual, f.expected) << f.name;
    }
}
