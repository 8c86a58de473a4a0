#pragma once

#include <QObject>
#include <vector>

namespace zivaro {

// A group of like controls under one name, addressed by an index that counts
// from `first_index` (0 for most arrays, 1 for a few), with one handler for the
// whole group that learns which member fired.
template <class Control>
class ControlArray {
public:
    explicit ControlArray(int first_index = 0) : first_index_(first_index) {}

    // Appends a control; it takes the next index.
    void add(Control* control) { controls_.push_back(control); }

    Control& operator[](int index) const { return *controls_.at(static_cast<std::size_t>(index - first_index_)); }

    int first_index() const { return first_index_; }
    int end_index() const { return first_index_ + size(); }  // one past the last index
    int size() const { return static_cast<int>(controls_.size()); }

    // Makes every member's `signal` run `handler(index)` as long as `context` lives.
    template <class Signal, class Handler>
    void connect_each(Signal signal, const QObject* context, Handler handler) const
    {
        for (int index = first_index_; index < end_index(); ++index) {
            QObject::connect(&(*this)[index], signal, context, [handler, index] { handler(index); });
        }
    }

private:
    int first_index_;
    std::vector<Control*> controls_;  // owned by their parent widgets
};

}  // namespace zivaro
