#include "platform/store/StoreStandIn.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <algorithm>
#include <utility>

#include "platform/store/ReceiptSigner.h"
#include "platform/store/StoreProtocol.h"
#include "platform/web/LoopbackServer.h"

namespace Platform::Store {

using Json = nlohmann::json;

namespace {
using Reply = Web::LoopbackServer::Reply;

std::int64_t unixMsNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}
}  // namespace

struct StoreStandIn::Impl {
    struct Kept {
        Transaction transaction;
        bool finished = false;
    };

    std::filesystem::path folder;
    std::vector<Product> catalogue;

    mutable std::mutex mutex;
    std::condition_variable wake;
    ReceiptSigner signer;
    std::optional<ReceiptSigner> forger;
    std::vector<Kept> kept;
    std::int64_t nextId = 1;
    std::optional<std::string> dialog;
    std::deque<Json> events;
    std::optional<Transaction> last;
    std::vector<Request> requests;
    bool silent = false;
    bool garbage = false;
    bool closing = false;
    std::unique_ptr<Web::LoopbackServer> server;

    Impl(std::filesystem::path where, std::vector<Product> products)
        : folder(std::move(where)), catalogue(std::move(products)), signer(ReceiptSigner::openOrCreate(folder)) {
        load();
    }

    [[nodiscard]] std::filesystem::path stateFile() const { return folder / kStateFileName; }

    void load() {
        std::ifstream in(stateFile(), std::ios::binary);
        if (!in) return;
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const Json state = Json::parse(text, nullptr, false);
        if (!state.is_object() || !state.value("transactions", Json()).is_array())
            throw std::runtime_error("store stand-in: unreadable " + stateFile().string());
        nextId = state.value("nextId", std::int64_t{1});
        for (const Json& entry : state["transactions"]) {
            std::optional<Transaction> transaction = protocol::transactionFrom(entry);
            if (transaction) kept.push_back({std::move(*transaction), entry.value("finished", false)});
        }
    }

    // Under the lock. Through a temporary file, so a stop mid-write keeps the old state.
    void persist() const {
        Json list = Json::array();
        for (const Kept& k : kept) {
            Json entry = protocol::toJson(k.transaction);
            entry["finished"] = k.finished;
            list.push_back(std::move(entry));
        }
        const std::filesystem::path temp = folder / (std::string(kStateFileName) + ".tmp");
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out << Json{{"nextId", nextId}, {"transactions", std::move(list)}}.dump(1);
            if (!out) throw std::runtime_error("store stand-in: cannot write " + temp.string());
        }
        std::filesystem::rename(temp, stateFile());
    }

    [[nodiscard]] std::string newTransactionId() { return "tx-" + std::to_string(nextId++); }

    void report(const Transaction& transaction) { events.push_back(Json{{"completed", protocol::toJson(transaction)}}); }

    Reply handle(const Web::LoopbackServer::Request& request) {
        std::unique_lock lock(mutex);
        if (request.path != protocol::kPoll) requests.push_back({request.path, request.body});
        if (silent) {
            // Held until the silence or the server ends, then dropped unanswered.
            wake.wait(lock, [this] { return !silent || closing; });
            return {503, ""};
        }
        if (garbage) return {200, "<html>not the store"};
        const Json body = Json::parse(request.body, nullptr, false);
        if (request.path == protocol::kSetUp) return {200, setUp(body).dump()};
        if (request.path == protocol::kPurchase) return {200, purchase(body).dump()};
        if (request.path == protocol::kPoll) {
            Json list(std::vector<Json>(events.begin(), events.end()));
            events.clear();
            return {200, Json{{"events", std::move(list)}}.dump()};
        }
        if (request.path == protocol::kFinish) {
            const std::string id = body.is_object() ? body.value("transactionId", std::string()) : std::string();
            for (Kept& k : kept) {
                if (k.transaction.transactionId == id) k.finished = true;
            }
            persist();
            return {200, "{}"};
        }
        if (request.path == protocol::kRestore) {
            Json list = Json::array();
            for (const Kept& k : kept) list.push_back(protocol::toJson(k.transaction));
            return {200, Json{{"transactions", std::move(list)}}.dump()};
        }
        return {404, "{}"};
    }

    Json setUp(const Json& body) {
        Json products = Json::array();
        const Json asked = body.is_object() ? body.value("products", Json::array()) : Json::array();
        for (const Json& definition : asked) {
            if (!definition.is_object()) continue;
            const std::string id = definition.value("id", std::string());
            for (const Product& product : catalogue) {
                if (product.id != id) continue;
                Product sold = product;
                sold.kind = static_cast<ProductKind>(definition.value("kind", 0));
                products.push_back(protocol::toJson(sold));
            }
        }
        Json unfinished = Json::array();
        for (const Kept& k : kept) {
            if (!k.finished) unfinished.push_back(protocol::toJson(k.transaction));
        }
        dialog.reset();
        events.clear();
        return Json{{"products", std::move(products)}, {"unfinished", std::move(unfinished)}};
    }

    Json purchase(const Json& body) {
        const std::string id = body.is_object() ? body.value("productId", std::string()) : std::string();
        const bool sold = std::any_of(catalogue.begin(), catalogue.end(), [&](const Product& p) { return p.id == id; });
        if (!sold) return Json{{"failed", protocol::reasonText(FailureReason::UnknownProduct)}};
        if (dialog) return Json{{"failed", protocol::reasonText(FailureReason::Failed)}};
        dialog = id;
        return Json{{"dialog", true}};
    }

    bool answer(std::optional<FailureReason> failure) {
        const std::scoped_lock lock(mutex);
        if (!dialog) return false;
        const std::string productId = *std::exchange(dialog, std::nullopt);
        if (failure) {
            events.push_back(
                Json{{"failed", {{"productId", productId}, {"reason", protocol::reasonText(*failure)}}}});
            return true;
        }
        const std::string id = newTransactionId();
        const Transaction transaction{productId, id, signer.receipt(productId, id, unixMsNow())};
        kept.push_back({transaction, false});
        persist();
        last = transaction;
        report(transaction);
        return true;
    }
};

StoreStandIn::StoreStandIn(std::filesystem::path folder, std::vector<Product> catalogue)
    : impl_(std::make_unique<Impl>(std::move(folder), std::move(catalogue))) {
    impl_->server = std::make_unique<Web::LoopbackServer>(
        "store", [impl = impl_.get()](const Web::LoopbackServer::Request& request) { return impl->handle(request); });
}

StoreStandIn::~StoreStandIn() {
    {
        const std::scoped_lock lock(impl_->mutex);
        impl_->closing = true;
    }
    impl_->wake.notify_all();
    impl_->server.reset();
}

std::string StoreStandIn::host() const { return impl_->server->host(); }

std::string StoreStandIn::publicKeyPem() const {
    const std::scoped_lock lock(impl_->mutex);
    return impl_->signer.publicKeyPem();
}

std::optional<std::string> StoreStandIn::dialog() const {
    const std::scoped_lock lock(impl_->mutex);
    return impl_->dialog;
}

bool StoreStandIn::pay() { return impl_->answer(std::nullopt); }
bool StoreStandIn::cancel() { return impl_->answer(FailureReason::Cancelled); }
bool StoreStandIn::fail() { return impl_->answer(FailureReason::Failed); }

void StoreStandIn::setSilent(bool silent) {
    {
        const std::scoped_lock lock(impl_->mutex);
        impl_->silent = silent;
    }
    impl_->wake.notify_all();
}

void StoreStandIn::setGarbage(bool garbage) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->garbage = garbage;
}

void StoreStandIn::setDown(bool down) { impl_->server->setDown(down); }

bool StoreStandIn::repeatLast() {
    const std::scoped_lock lock(impl_->mutex);
    if (!impl_->last) return false;
    impl_->report(*impl_->last);
    return true;
}

void StoreStandIn::forgeSignature(const std::string& productId) {
    const std::scoped_lock lock(impl_->mutex);
    if (!impl_->forger) impl_->forger = ReceiptSigner::generate();
    const std::string id = impl_->newTransactionId();
    impl_->report(Transaction{productId, id, impl_->forger->receipt(productId, id, unixMsNow())});
}

void StoreStandIn::forgeProduct(const std::string& productId, const std::string& signedProductId) {
    const std::scoped_lock lock(impl_->mutex);
    const std::string id = impl_->newTransactionId();
    impl_->report(Transaction{productId, id, impl_->signer.receipt(signedProductId, id, unixMsNow())});
}

std::vector<Transaction> StoreStandIn::unfinished() const {
    const std::scoped_lock lock(impl_->mutex);
    std::vector<Transaction> out;
    for (const Impl::Kept& k : impl_->kept) {
        if (!k.finished) out.push_back(k.transaction);
    }
    return out;
}

std::vector<StoreStandIn::Request> StoreStandIn::requests() const {
    const std::scoped_lock lock(impl_->mutex);
    return impl_->requests;
}

}  // namespace Platform::Store
