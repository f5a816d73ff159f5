#pragma once
#include <any>
#include <cmath>
#include <string>
#include <type_traits>
#include <utility>

class Observable;

// One value bound to one observable and one name. Setting a different value
// stores it first and then tells the name's watchers (old, new); an equal
// value tells nobody. Floats count NaN as equal to NaN.
template <class T>
class ObservableProperty {
public:
    ObservableProperty(T initialValue, Observable& observable, std::string propertyName)
        : _value(std::move(initialValue)), _observable(&observable), _propertyName(std::move(propertyName)) {}

    const std::string& PropertyName() const { return _propertyName; }
    const T& Value() const { return _value; }
    void Value(T v);  // set

    static bool SameValue(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            return a == b || (std::isnan(a) && std::isnan(b));
        } else {
            return a == b;
        }
    }

private:
    T _value;
    Observable* _observable;
    std::string _propertyName;
};

#include "game/state/Observable.h"

template <class T>
void ObservableProperty<T>::Value(T v) {
    if (SameValue(v, _value)) return;
    T old = std::exchange(_value, std::move(v));
    _observable->NotifyPropertyChange(_propertyName, std::any(std::move(old)), std::any(_value));
}
