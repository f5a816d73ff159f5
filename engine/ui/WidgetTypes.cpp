/*
 * Adds the widget and audio component types to the component registry, each under the name of its
 * class. The work happens once, on whichever call comes first: the one made by this file's own
 * constant during static initialisation, or one from another file such as the label's.
 */
#include "engine/ui/WidgetTypes.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Animator.h"
#include "engine/ui/BarChart.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RadarChart.h"
#include "engine/ui/RingChart.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

bool RegisterWidgetTypes() {
    // A function-local static is initialised on first use, so a call from another file's static
    // initialiser works whatever order the files are initialised in, and repeated calls just
    // return true.
    static const bool done = [] {
        auto& r = ComponentRegistry::Instance();
        // The null pointer only carries the type for the template deduction and is never
        // dereferenced.
        auto add = [&r](auto* tag, const char* name) {
            using T = std::remove_pointer_t<decltype(tag)>;
            // A name already in the registry keeps its existing entry.
            if (!r.Find(name)) ComponentRegistry::Add<T>(name);
        };
        add(static_cast<Text*>(nullptr), "Text");
        add(static_cast<Image*>(nullptr), "Image");
        add(static_cast<Button*>(nullptr), "Button");
        add(static_cast<Slider*>(nullptr), "Slider");
        add(static_cast<InputField*>(nullptr), "InputField");
        add(static_cast<ScrollList*>(nullptr), "ScrollList");
        add(static_cast<VerticalLayout*>(nullptr), "VerticalLayout");
        add(static_cast<HorizontalLayout*>(nullptr), "HorizontalLayout");
        add(static_cast<GridLayout*>(nullptr), "GridLayout");
        add(static_cast<CanvasScaler*>(nullptr), "CanvasScaler");
        add(static_cast<RingChart*>(nullptr), "RingChart");
        add(static_cast<BarChart*>(nullptr), "BarChart");
        add(static_cast<RadarChart*>(nullptr), "RadarChart");
        add(static_cast<Animator*>(nullptr), "Animator");
        add(static_cast<AudioSource*>(nullptr), "AudioSource");
        add(static_cast<AudioMixer*>(nullptr), "AudioMixer");
        return true;
    }();
    return done;
}

namespace {
[[maybe_unused]] const bool kRegistered = RegisterWidgetTypes();
}  // namespace

}  // namespace engine
