#include "engine/scene/Ref.h"

#include <cxxabi.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

namespace vosk {
namespace {

struct CellPool {
    std::deque<RefCell> cells;
    std::vector<RefCell*> unused;
};

// Never freed: static handles may be tested until the process ends.
CellPool& Pool() {
    static auto* pool = new CellPool;
    return *pool;
}

}  // namespace

Referable::Referable() {
    CellPool& pool = Pool();
    if (pool.unused.empty()) pool.unused.push_back(&pool.cells.emplace_back());
    _cell = pool.unused.back();
    pool.unused.pop_back();
    _cell->target = this;
}

Referable::~Referable() { EmptyReferences(); }

void Referable::EmptyReferences() {
    if (!_cell) return;
    *_cell = {nullptr, _cell->generation + 1};
    Pool().unused.push_back(_cell);
    _cell = nullptr;
}

void RefBase::ThrowEmpty(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      free);
    throw std::runtime_error(std::string("use of an empty reference to ") + (name ? name.get() : type.name()));
}

}  // namespace vosk
