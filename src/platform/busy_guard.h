#pragma once

// A command that yields (a message box, a wait, a long loop that processes
// events) can be asked for again before it returns: from a timer, a click or
// another window. Such a second request is skipped, never queued, so two runs
// never share half-made state.
namespace platform {

class BusyFlag {
public:
    bool isSet() const { return m_set; }

private:
    friend class BusyGuard;
    bool m_set = false;
};

// Holds the flag for its lifetime. A guard taken while the flag is already
// held holds nothing: the caller sees acquired() false and returns.
class BusyGuard {
public:
    explicit BusyGuard(BusyFlag& flag)
        : m_flag(flag)
        , m_acquired(!flag.m_set)
    {
        if (m_acquired)
            m_flag.m_set = true;
    }
    ~BusyGuard()
    {
        if (m_acquired)
            m_flag.m_set = false;
    }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

    bool acquired() const { return m_acquired; }
    explicit operator bool() const { return m_acquired; }

private:
    BusyFlag& m_flag;
    bool m_acquired;
};

} // namespace platform
