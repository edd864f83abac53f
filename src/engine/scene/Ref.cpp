/*
 * Keeps the table of generation counters by which handles learn that their target has died. A
 * tracked object takes a vacant slot and remembers its counter's value; expiring raises the
 * counter, so that every Life copied from it stops matching, and frees the slot for reuse.
 */
#include "engine/scene/Ref.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <cxxabi.h>

namespace engine {
namespace {

constexpr uint32_t kFirstGeneration = 1;

struct Slots {
    std::vector<uint32_t> generations{kFirstGeneration};
    std::vector<uint32_t> vacant;
};

// Never destroyed: static handles may be tested while the program exits.
Slots& TheSlots()
{
    static auto& slots = *new Slots;
    return slots;
}

} // namespace

// Points at a lone counter until the first object is tracked, so an empty handle can be tested
// during static initialisation: its generation 0 differs from 1.
constinit const uint32_t* detail::generations = &kFirstGeneration;

void detail::ThrowAbsent(const std::type_info& pointerType)
{
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), std::free);
    throw std::logic_error(std::string("used an absent ") + (name ? name.get() : pointerType.name()));
}

Tracked::Tracked()
{
    Slots& slots = TheSlots();
    if (slots.vacant.empty()) {
        slots.vacant.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(kFirstGeneration);
        // push_back may have moved the counters, so the shared pointer is set again.
        detail::generations = slots.generations.data();
    }
    m_Life = {slots.vacant.back(), slots.generations[slots.vacant.back()]};
    slots.vacant.pop_back();
}

void Tracked::Expire()
{
    // Makes a second call harmless: a derived destructor may expire early, and ~Tracked does so
    // again.
    if (!m_Life.IsAlive())
        return;
    ++TheSlots().generations[m_Life.slot];
    TheSlots().vacant.push_back(m_Life.slot);
}

} // namespace engine
