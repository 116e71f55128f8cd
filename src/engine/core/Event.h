#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace engine {

/// A list of methods to call. Attaching a handler twice attaches it once, and handlers may attach and detach
/// while the event is raised: one attached meanwhile waits for the next time, one detached is not called.
/// A listener must detach before it is freed.
template <class... Args>
class Event {
public:
    template <class Listener, class Method>
    void Attach(Listener* listener, Method method) {
        const Key key = KeyOf(listener, method);
        if (!Has(key)) handlers_.push_back({key, [=](Args... args) { (listener->*method)(args...); }});
    }

    template <class Listener, class Method>
    void Detach(Listener* listener, Method method) {
        std::erase_if(handlers_, [key = KeyOf(listener, method)](const Handler& h) { return h.key == key; });
    }

    bool HasHandlers() const { return !handlers_.empty(); }

    /// Calls the handlers in the order they were attached.
    void Raise(Args... args) const {
        const std::vector<Handler> attached = handlers_;
        for (const Handler& handler : attached) {
            if (Has(handler.key)) handler.call(args...);
        }
    }

private:
    struct Key {
        const void* listener = nullptr;
        std::array<char, 2 * sizeof(void*)> method{};

        bool operator==(const Key&) const = default;
    };
    struct Handler {
        Key key;
        std::function<void(Args...)> call;
    };

    template <class Method>
    static Key KeyOf(const void* listener, Method method) {
        Key key{listener};
        static_assert(sizeof method <= sizeof key.method);
        std::memcpy(key.method.data(), &method, sizeof method);
        return key;
    }

    bool Has(const Key& key) const {
        return std::any_of(handlers_.begin(), handlers_.end(),
                           [&](const Handler& h) { return h.key == key; });
    }

    std::vector<Handler> handlers_;
};

}  // namespace engine
