#pragma once

namespace engine {

// Registers every widget type with the component registry so layouts can
// name them ("Text", "Image", "Button", ...). Runs by itself at start-up;
// calling it is harmless and keeps the registrations linked into programs
// that build scenes only from layouts.
bool RegisterWidgetTypes();

}  // namespace engine
