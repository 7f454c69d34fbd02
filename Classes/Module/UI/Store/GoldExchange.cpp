/*
 * Shows the exchange pop-up and trades diamonds for gold in lots of one or ten. Launch builds the
 * layer and registers the handlers, so it has to run before the event that opens the pop-up. A
 * press checks the diamonds on hand and then sends the request; the reply sets both balances and
 * announces the success by an event.
 */
#include "Module/UI/Store/GoldExchange.h"

#include "Module/Common/Analytics.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"

namespace game {
namespace {

constexpr int kExchange = 30;
constexpr int kDiamondsPerLot = 10;

}  // namespace

void GoldExchange::Launch() {
    InitLayerGoldConvert();
    // The number of lots travels as the request's context, so the last handler can send the same
    // exchange again without a field to remember it.
    RegisterReply(kExchange, HANDLER(GoldExchange::OnExchanged), [this](long long lots) { RequestExchange(lots); });
    g_core->RegisterEvent(EVENT_STORE_GOLD_CONVERT, HANDLER(GoldExchange::on_store_gold_convert));
}

void GoldExchange::InitLayerGoldConvert() {
    // Loaded once. m_layer holds the layout while it is off the screen, so the same pop-up can be
    // opened again after Close.
    m_layer = LoadLayout("gold_exchange");
    const engine::Node* panel = Find(m_layer, "pnl_goldexchange");
    OnPress(panel, "btn_convertone", [this] { Exchange(1); });
    OnPress(panel, "btn_convertten", [this] { Exchange(10); });
    OnPress(panel, "btn_gold_convert_close", [this] { Close(); });
}

void GoldExchange::on_store_gold_convert(tcore::ICore*) {
    ShowPopUp(m_layer);
}

void GoldExchange::Exchange(int lots) {
    // Ten lots need 10 * 10 = 100 diamonds; exactly 100 is enough.
    if (g_gamedata->GetAccountInfo().diamond < lots * kDiamondsPerLot) return OfferDiamondsUnlessBusy();
    RequestExchange(lots);
}

void GoldExchange::RequestExchange(long long lots) {
    WebRequest(kExchange, "/tank/exchange/convert", this, lots, WebRequest::Spends::Yes)
        .Account()
        .Param("count", lots)
        .Token()
        .Send("Under purchase");
}

void GoldExchange::OnExchanged(const Reply& reply) {
    if (reply.Code() == kCodeShortOfDiamonds) {
        Close();
        return OfferDiamonds();
    }
    JsonFields fields(reply.Value());
    const int gold = fields.TextInt("gold");
    const int diamonds = fields.TextInt("diamond");
    // The balances change only after a success with all its fields present.
    if (!reply.Succeeded() || !fields.Complete() || !reply.Value()["count"].Text()) return;

    AccountInfo& account = g_gamedata->GetAccountInfo();
    // Taken before the account is overwritten: 150 diamonds before and 140 after gives -10.
    const long long change = static_cast<long long>(diamonds) - account.diamond;
    account.diamond = diamonds;
    account.gold = gold;
    Track("economy_account_diamond_cost_to_convert_diamond", change);
    ShowNotice("Exchange successful");
    g_core->PushEvent(EVENT_STORE_GOLD_CONVERT_SUCCESS);
}

}  // namespace game
