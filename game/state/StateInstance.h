#pragma once

namespace game::state {

// Find-or-create of a process-long singleton under its scene-object name.
// The first one made stays for the whole process.
template <class T>
T& StateInstance(const char* objectName) {
    (void)objectName;
    static T* instance = new T();  // lives until the process ends, like the scene object
    return *instance;
}

}  // namespace game::state
