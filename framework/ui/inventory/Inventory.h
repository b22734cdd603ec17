#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Event.h"
#include "framework/foundation/concurrent/Function.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/foundation/concurrent/SmartEvent.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/observable/ObservableSeqOps.h"
#include "framework/observable/ObservableSortOps.h"
#include "framework/observable/ObservableWindowOps.h"
#include "framework/observable/Paging.h"
#include "framework/observable/PropertyMap.h"
#include "framework/observable/Seq.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/UIElement.h"

namespace LumHost::UI {

// The model of a grid of item models shown a page at a time: the items,
// optionally filtered and sorted, cut into pages of a fixed size. Publishes
// the current page's items under "list", the page (from 1) under "page", the
// page count (at least 1) under "maxPage", and two page buttons under
// "prevPageButton" and "nextPageButton", shown only where there is a page to
// go to. Every new item sequence, filter or sort starts again at page 1.
// Removing items so that the current page would be empty moves to the last
// page that holds items. Main thread only.
template <std::derived_from<LumEngine::observable::PropertyMap> T>
class Inventory : public UIElement {
    struct Token {
        explicit Token() = default;
    };

public:
    using Item = std::shared_ptr<T>;
    using ItemSeqPtr = LumEngine::observable::SeqPtr<Item>;
    using PagingPtr = LumEngine::observable::PagingPtr<Item>;
    using Filter = LumEngine::concurrent::Function<Item, bool>;
    using SortKey = LumEngine::concurrent::Function<Item, std::string>;

    // Where an item lies: its page (from 1) and its position on that page (from 0).
    template <class Content>
    struct Bookmark {
        Content content;
        std::int32_t pageIdx = 1;
        std::int32_t itemIdx = 0;
    };

    static constexpr const char* inventoryListProperty = "list";
    static constexpr const char* currentPageProperty = "page";
    static constexpr const char* maxPageProperty = "maxPage";

    // No items yet, so no page keys. Throws ArgumentOutOfRangeException for
    // a page size below 1.
    [[nodiscard]] static std::shared_ptr<Inventory> create(std::int32_t itemsPerPage) {
        if (itemsPerPage < 1) throw LumEngine::ArgumentOutOfRangeException("a page holds at least one item");
        auto inventory = std::make_shared<Inventory>(Token{}, itemsPerPage);
        inventory->mountButtons(inventory);
        return inventory;
    }
    // The same, showing items.
    [[nodiscard]] static std::shared_ptr<Inventory> create(ItemSeqPtr items, std::int32_t itemsPerPage) {
        auto inventory = create(itemsPerPage);
        inventory->setInventory(std::move(items));
        return inventory;
    }

    Inventory(Token, std::int32_t itemsPerPage) : itemsPerPage(itemsPerPage) {}

    const std::int32_t itemsPerPage;
    const std::shared_ptr<ButtonElement> nextPageButton = ButtonElement::create();
    const std::shared_ptr<ButtonElement> prevPageButton = ButtonElement::create();

    // Fired with the current page after every page update.
    [[nodiscard]] LumEngine::concurrent::Event<std::int32_t>& onChangedPageEvent() noexcept { return changedPage_; }

    // Shows items. Throws ArgumentNullException for none.
    virtual void setInventory(ItemSeqPtr items) { setItems(std::move(items)); }

    // The items as last given or sorted (unfiltered); none before the first.
    [[nodiscard]] const ItemSeqPtr& items() const noexcept { return _items; }
    // Stores items and pages them afresh. Throws ArgumentNullException for none.
    void setItems(ItemSeqPtr items) {
        if (!items) throw LumEngine::ArgumentNullException("an inventory needs an item sequence");
        _items = std::move(items);
        repage();
    }

    // The current paging view; none before the first items.
    [[nodiscard]] const PagingPtr& pagedItems() const noexcept { return _pagedItems; }
    // Shows view: follows its page count and publishes its page keys and items.
    // Throws ArgumentNullException for none.
    void setPagedItems(PagingPtr view) {
        if (!view) throw LumEngine::ArgumentNullException("an inventory needs a paging view");
        if (maxChangedReg) maxChangedReg->unregister();
        _pagedItems = std::move(view);
        maxChangedReg = _pagedItems->onMaxChanged().register_([this] { updatePageCount(); });
        updatePageCount();
        set(inventoryListProperty, Dynamic(LumEngine::observable::Observable::toUISeq(_pagedItems)));
    }

    // Shows a new empty item list. (`clear` and `count` stay the map's own:
    // scopes and views read the model through them.)
    void clearItems() { setInventory(LumEngine::observable::MutableSeq<Item>::create()); }

    // The number of items, unfiltered; 0 before the first.
    [[nodiscard]] std::int32_t itemCount() const { return _items ? _items->count() : 0; }

    // Shows only the items that pass filter (page 1 of them).
    void setFilter(Filter filter_) {
        filter = std::move(filter_);
        if (_items) repage();
    }
    // Shows every item again (page 1).
    void removeFilter() {
        filter = Filter();
        if (_items) repage();
    }

    // Orders the items ascending by key (ordinal text order) and returns the
    // new paging view. Throws InvalidOperationException before the first items.
    PagingPtr sortBy(SortKey key) {
        if (!_items) throw LumEngine::InvalidOperationException("an inventory without items cannot be sorted");
        setItems(LumEngine::observable::Observable::sortBy(_items, std::move(key), true));
        return _pagedItems;
    }

    // The page shown (1 before the first items).
    [[nodiscard]] std::int32_t currentPage() const { return _pagedItems ? _pagedItems->currentPage() : 1; }
    // Shows page value and publishes the page keys; a page outside 1..maxPage
    // is ignored (the keys are published again all the same).
    void setCurrentPage(std::int32_t value) {
        if (!_pagedItems) return;
        _pagedItems->setCurrentPage(value);
        updatePageCount();
    }
    // The page count (1 before the first items and for none).
    [[nodiscard]] std::int32_t maxPage() const { return _pagedItems ? _pagedItems->maxPage() : 1; }

    void goToLastPage() { setCurrentPage(maxPage()); }

    // The next page when next, else the previous one, where there is one.
    void changePage(bool next) {
        if (!_pagedItems) return;
        if (next) {
            _pagedItems->nextPage();
        } else {
            _pagedItems->prevPage();
        }
        updatePageCount();
    }

    // Publishes "page", "maxPage" and the buttons' visibility, then tells the
    // page's listeners.
    void updatePageCount() {
        const std::int32_t page = currentPage();
        const std::int32_t last = maxPage();
        set(currentPageProperty, Dynamic(page));
        set(maxPageProperty, Dynamic(last));
        prevPageButton->setEnabled(page > 1);
        nextPageButton->setEnabled(page < last);
        changedPage_.fire(page);
    }

    void setPageButtonEnable(bool prevActive, bool nextActive) {
        prevPageButton->setEnabled(prevActive);
        nextPageButton->setEnabled(nextActive);
    }

    // The first or last item (unfiltered order) that matches, with where it lies.
    template <std::predicate<const Item&> P>
    [[nodiscard]] std::optional<Bookmark<Item>> findFirstContent(P predicate) const {
        for (std::int32_t idx = 0; idx < itemCount(); ++idx) {
            if (predicate(_items->get(idx))) return toBookmark(idx);
        }
        return std::nullopt;
    }
    template <std::predicate<const Item&> P>
    [[nodiscard]] std::optional<Bookmark<Item>> findLastContent(P predicate) const {
        for (std::int32_t idx = itemCount() - 1; idx >= 0; --idx) {
            if (predicate(_items->get(idx))) return toBookmark(idx);
        }
        return std::nullopt;
    }

    // Where the item at index of the unfiltered items lies, also while a filter
    // is set. Throws ArgumentOutOfRangeException outside the items.
    [[nodiscard]] Bookmark<Item> toBookmark(std::int32_t index) const {
        if (!_items) throw LumEngine::ArgumentOutOfRangeException("an inventory without items has no positions");
        Bookmark<Item> bookmark{_items->get(index), 0, 0};
        const std::int32_t nth = index + 1;
        bookmark.pageIdx = nth / itemsPerPage + (nth % itemsPerPage != 0 ? 1 : 0);
        bookmark.itemIdx = index - itemsPerPage * (bookmark.pageIdx - 1);
        return bookmark;
    }

protected:
    Filter filter;
    LumEngine::concurrent::RegistrationPtr maxChangedReg;
    PagingPtr _pagedItems;
    ItemSeqPtr _items;

private:
    void mountButtons(const std::shared_ptr<Inventory>& self) {
        const std::weak_ptr<Inventory> weak = self;
        nextPageButton->setLeftClick([weak] {
            if (const auto inventory = weak.lock()) inventory->changePage(true);
        });
        prevPageButton->setLeftClick([weak] {
            if (const auto inventory = weak.lock()) inventory->changePage(false);
        });
        detachNext_ = LumEngine::observable::Observable::attachSubMap(self, nextPageButton, "nextPageButton");
        detachPrev_ = LumEngine::observable::Observable::attachSubMap(self, prevPageButton, "prevPageButton");
    }

    void repage() {
        ItemSeqPtr source = _items;
        if (filter) source = LumEngine::observable::Observable::filterBy(_items, filter);
        setPagedItems(LumEngine::observable::Observable::paged(source, itemsPerPage, false));
    }

    LumEngine::concurrent::SmartEvent<std::int32_t> changedPage_;
    LumEngine::concurrent::Procedure<> detachNext_;
    LumEngine::concurrent::Procedure<> detachPrev_;
};

}  // namespace LumHost::UI
