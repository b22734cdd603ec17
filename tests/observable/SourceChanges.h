#pragma once

#include <functional>
#include <vector>

#include "framework/observable/MutableSeq.h"
#include "framework/observable/ObservableExtension.h"

namespace LumTest {

// Every kind of change a list can make to the source of a view, each from a
// starting content; the views' tests run them singly and inside one bulk.
// Elements are distinct where one is removed or updated: a filtered view acts
// on the first equal element it holds, which need not be the source's.
struct SourceChange {
    const char* name;
    std::vector<int> before;
    std::function<void(LumEngine::observable::MutableSeq<int>&)> change;
};

inline std::vector<SourceChange> everyKindOfSourceChange() {
    using List = LumEngine::observable::MutableSeq<int>;
    const std::vector<int> six{1, 2, 3, 4, 5, 6};
    return {
        {"add to empty (even)", {}, [](List& s) { s.add(2); }},
        {"add to empty (odd)", {}, [](List& s) { s.add(1); }},
        {"append even", six, [](List& s) { s.add(8); }},
        {"append odd", six, [](List& s) { s.add(7); }},
        {"insert even at front", six, [](List& s) { s.insert(0, 10); }},
        {"insert odd at front", six, [](List& s) { s.insert(0, 11); }},
        {"insert even in the middle", six, [](List& s) { s.insert(3, 12); }},
        {"remove first (odd)", six, [](List& s) { s.removeAt(0); }},
        {"remove last (even)", six, [](List& s) { s.removeAt(5); }},
        {"remove by value", six, [](List& s) { s.remove(4); }},
        {"update even to even", six, [](List& s) { s.update(1, 20); }},
        {"update even to odd", six, [](List& s) { s.update(3, 21); }},
        {"update odd to even", six, [](List& s) { s.update(2, 22); }},
        {"update odd to odd", six, [](List& s) { s.update(4, 23); }},
        {"update to an equal value", six, [](List& s) { s.update(1, 2); }},
        {"clear", six, [](List& s) { s.clear(); }},
        {"clearUntilRemaining", six, [](List& s) { s.clearUntilRemaining(2); }},
        {"replaceWith shorter", six, [](List& s) { s.replaceWith(std::vector<int>{8, 9}); }},
        {"replaceWith longer", {1}, [](List& s) { s.replaceWith(std::vector<int>{2, 3, 4}); }},
        {"replaceAll", six, [](List& s) { LumEngine::observable::ObservableExtension::replaceAll(s, std::vector<int>{4, 2}); }},
        {"inserts at front then a removal", {2}, [](List& s) {
             s.insert(0, 4);
             s.insert(0, 5);
             s.removeAt(2);
         }},
        {"the same element in and out", six, [](List& s) {
             s.add(10);
             s.update(6, 11);
             s.update(6, 12);
             s.removeAt(6);
         }},
    };
}

}  // namespace LumTest
