// Window procedures bound to functions: a fixed pool of plain procedures, each calling
// the handler of its slot.
#include <array>
#include <utility>
#include "core/Exceptions.h"
#include "windowing/WindowApi.h"

namespace {
constexpr std::size_t SlotCount = 512;
std::array<const WindowProcEntry::Handler*, SlotCount> slots{};

template <std::size_t N>
LRESULT SlotProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // A window may still call a procedure whose entry is gone: it then behaves as a plain window.
    const WindowProcEntry::Handler* handler = slots[N];
    return handler ? (*handler)(hwnd, msg, wParam, lParam) : DefWindowProc(hwnd, msg, wParam, lParam);
}

template <std::size_t... I>
constexpr std::array<WNDPROC, SlotCount> MakeProcs(std::index_sequence<I...>) {
    return {&SlotProc<I>...};
}

constexpr std::array<WNDPROC, SlotCount> procs = MakeProcs(std::make_index_sequence<SlotCount>{});

std::size_t TakeSlot() {
    for (std::size_t i = 0; i < SlotCount; ++i) {
        if (!slots[i]) return i;
    }
    throw Exception("Too many window procedure entries");
}
}  // namespace

WindowProcEntry::WindowProcEntry(Handler handler)
    : FHandler(std::move(handler)), FSlot(TakeSlot()), FProc(procs[FSlot]) {
    slots[FSlot] = &FHandler;
}

WindowProcEntry::~WindowProcEntry() { slots[FSlot] = nullptr; }
