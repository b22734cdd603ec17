#include "game/screens/inventory/SaleQuestion.h"

#include "framework/foundation/datastructure/LocalizationKey.h"

namespace Brask::Quarvel {

LumEngine::concurrent::Future<ConfirmationResponse> askToSell(const std::string& messageKey,
                                                              const std::string& priceText) {
    // A plain replacement: the localized text is data, and a stray brace in
    // it must not make the question fail.
    std::string message = LumEngine::datastructure::LocalizationKey(messageKey).localized();
    static constexpr std::string_view placeholder = "{0}";
    for (std::size_t at = message.find(placeholder); at != std::string::npos;
         at = message.find(placeholder, at + priceText.size()))
        message.replace(at, placeholder.size(), priceText);
    auto answer = ConfirmationPopupUIPanel::instance()->inquireCustomMessage(message, "CONFIRM",
                                                                             ConfirmationPopupUIPanel::Avatar::Money, true);
    // A question closed without an answer (the app quitting, a forced clean-up) sells nothing; it is no fault.
    answer.onFailure([](const std::exception_ptr&) {});
    return answer;
}

}  // namespace Brask::Quarvel
