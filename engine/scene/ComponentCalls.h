#pragma once
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace engine::detail {

void LogCallbackFailure(const Component& c, const char* what, const char* error);

// The error boundary around one component callback; the text is only built
// when something was thrown, so the update pass stays cheap.
template <class F>
bool GuardCall(const Component& c, const char* what, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        LogCallbackFailure(c, what, e.what());
    } catch (...) {
        LogCallbackFailure(c, what, "an unknown error");
    }
    return false;
}

}  // namespace engine::detail
