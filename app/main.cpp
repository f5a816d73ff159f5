#include "engine/core/Log.h"

int main() {
    engine::Log::Info("comic-career");
    return 0;
}
