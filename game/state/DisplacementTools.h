#pragma once
#include <cstddef>
#include <vector>

namespace Assets::Script::Utility {

// Sale-queue rotation: drops the finished first entry and brings the one
// queued last to the front; the others keep their order behind it.
class DisplacementTools {
public:
    // [a, b, c, d] -> [d, b, c]. A missing list or one of fewer than two
    // entries gives a new empty list and is left as it was. Otherwise the list
    // is changed in place and its new contents are returned.
    template <class T>
    std::vector<T> RemoveFirstAndShift(std::vector<T>* list) {
        if (list == nullptr || list->size() < 2) return {};
        list->erase(list->begin());
        T last = list->back();
        for (std::size_t i = list->size() - 1; i >= 1; --i) (*list)[i] = (*list)[i - 1];
        (*list)[0] = last;
        return *list;
    }
};

}  // namespace Assets::Script::Utility
