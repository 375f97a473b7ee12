#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace vosk {

/// Pairs kept sorted by key, then by value, each descending unless told otherwise. Equal pairs are all kept.
template <class Key, class Value>
class MultiMapStyleDictionary {
public:
    using Pair = std::pair<Key, Value>;

    struct TupleComparer {
        bool IsKeyAsc, IsValueAsc;

        bool operator()(const Pair& x, const Pair& y) const {
            if (x.first != y.first) return IsKeyAsc ? x.first < y.first : y.first < x.first;
            return IsValueAsc ? x.second < y.second : y.second < x.second;
        }
    };

    explicit MultiMapStyleDictionary(bool isKeyAsc = false, bool isValueAsc = false)
        : _pairs(TupleComparer{isKeyAsc, isValueAsc}) {}

    void Add(Key key, Value value) { _pairs.emplace(std::move(key), std::move(value)); }

    auto begin() const { return _pairs.begin(); }
    auto end() const { return _pairs.end(); }
    size_t size() const { return _pairs.size(); }

private:
    std::multiset<Pair, TupleComparer> _pairs;
};

template <class Key1, class Key2, class Value>
class MultiKeyDictionary : public std::map<Key1, std::map<Key2, Value>> {
public:
    bool ContainsKey(const Key1& key1, const Key2& key2) const {
        const auto inner = this->find(key1);
        return inner != this->end() && inner->second.contains(key2);
    }
};

/// Lets a record whose fields are all `T` be used as an array. The record derives from it and lists its fields:
/// `static constexpr auto Fields() { return std::array{&Record::a, &Record::b}; }`.
template <class T, class Record>
class NamedArray {
public:
    static constexpr size_t Length() { return Record::Fields().size(); }

    T& operator[](size_t index) { return static_cast<Record&>(*this).*Record::Fields().at(index); }
    const T& operator[](size_t index) const { return static_cast<const Record&>(*this).*Record::Fields().at(index); }

    template <class Other>
    void CopyFrom(const NamedArray<T, Other>& other) {
        for (size_t i = 0; i < other.Length(); ++i) (*this)[i] = other[i];
    }

    friend bool operator==(const Record& x, const Record& y) {
        return std::ranges::all_of(Record::Fields(), [&](auto field) { return x.*field == y.*field; });
    }
};

namespace ExtensionMethods {

/// A shared record of its own. Records hold their parts by value and table rows never change, so a copy is deep.
template <class T>
std::shared_ptr<T> DeepClone(const std::shared_ptr<T>& record) {
    return record ? std::make_shared<T>(*record) : nullptr;
}

}  // namespace ExtensionMethods
}  // namespace vosk
