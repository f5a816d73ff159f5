/*
 * Edits a vector that lives elsewhere and reports each edit to an Observable under one property
 * name. Each mutator changes the vector first and notifies last, so a watcher that looks at the
 * list already sees the result. What the old and new values hold differs by operation: empty for
 * an insert, elements for Set and RemoveAt, whole vectors for Clear.
 */
#pragma once
#include <any>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

class Observable;

// A list wrapped in place (not copied) that notifies its name on each change.
// Nothing in the game uses it yet.
template <class T>
class ObservableList {
public:
    ObservableList(std::vector<T>& list, Observable& observable, std::string propertyName)
        : _list(&list), _observable(&observable), _propertyName(std::move(propertyName)) {}

    std::size_t Count() const { return _list->size(); }
    const T& operator[](std::size_t i) const { return _list->at(i); }
    const std::string& PropertyName() const { return _propertyName; }

    void Add(T item) { Insert(_list->size(), std::move(item)); }
    void Insert(std::size_t index, T item);
    void Set(std::size_t index, T item);
    void RemoveAt(std::size_t index);
    void Clear();

private:
    // Not owned: the vector and the observable must both outlive this wrapper.
    std::vector<T>* _list;
    Observable* _observable;
    std::string _propertyName;
};

#include "game/state/Observable.h"

template <class T>
void ObservableList<T>::Insert(std::size_t index, T item) {
    // An index equal to the size is allowed and appends, which is how Add works.
    if (index > _list->size()) throw std::out_of_range("Index was out of range.");
    _list->insert(_list->begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    _observable->NotifyPropertyChange(_propertyName, std::any(), std::any());
}

template <class T>
void ObservableList<T>::Set(std::size_t index, T item) {
    T old = _list->at(index);
    (*_list)[index] = item;
    _observable->NotifyPropertyChange(_propertyName, std::any(std::move(old)), std::any(std::move(item)));
}

template <class T>
void ObservableList<T>::RemoveAt(std::size_t index) {
    // at() throws std::out_of_range before anything changes; the element is copied out because
    // erase overwrites or destroys it.
    T old = _list->at(index);
    _list->erase(_list->begin() + static_cast<std::ptrdiff_t>(index));
    _observable->NotifyPropertyChange(_propertyName, std::any(std::move(old)), std::any(T{}));
}

template <class T>
void ObservableList<T>::Clear() {
    std::vector<T> copy = *_list;
    _list->clear();
    // Both values are vectors here, so a watcher that reads them as T gets std::bad_any_cast.
    _observable->NotifyPropertyChange(_propertyName, std::any(std::move(copy)), std::any(std::vector<T>{}));
}
