#include "engine/scene/Ref.h"

#include <cxxabi.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace vosk {
namespace {

struct CellPool {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> unused;
};

// Never freed: static handles may be tested until the process ends.
CellPool& Pool() {
    static auto* pool = new CellPool;
    return *pool;
}

}  // namespace

Referable::Referable() {
    CellPool& pool = Pool();
    if (pool.unused.empty()) {
        pool.unused.push_back(static_cast<uint32_t>(pool.generations.size()));
        pool.generations.push_back(0);
        RefBase::sGenerations = pool.generations.data();
    }
    _cell = pool.unused.back();
    pool.unused.pop_back();
}

Referable::~Referable() { EmptyReferences(); }

void Referable::EmptyReferences() {
    if (_cell == kNoCell) return;
    CellPool& pool = Pool();
    // A cell whose generations have run out is not used again, so that no handle ever takes a later target for the
    // one it was made for.
    if (++pool.generations[_cell] != UINT32_MAX) pool.unused.push_back(_cell);
    _cell = kNoCell;
}

void RefBase::ThrowEmpty(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      free);
    throw std::runtime_error(std::string("use of an empty reference to ") + (name ? name.get() : type.name()));
}

}  // namespace vosk
