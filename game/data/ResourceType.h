#pragma once
#include <cstdint>

// The kind of a resource request.
enum class ResourceType : int32_t { Image = 0, Json = 1 };
