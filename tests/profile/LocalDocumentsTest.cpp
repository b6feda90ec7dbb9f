/*
 * Pins down the JSON form of the documents kept on the device, and which counters can be spent
 * from. Each document is generated as for a new player, written to text and compared as a whole
 * with a literal, so a missing, renamed or additional key fails. The rule on spending is checked
 * at compile time through a concept, with the local counters on one side and the progress counters
 * on the other.
 */
#include "engine/core/JsonMapping.h"
#include "profile/counters/CurrencyProgressData.h"
#include "profile/counters/ResourcesProgressData.h"
#include "profile/local/AdsLocalData.h"
#include "profile/local/AgreementLocalData.h"
#include "profile/local/AnalyticsLocalData.h"
#include "profile/local/AuthLocalData.h"
#include "profile/local/GameSettingsLocalData.h"
#include "profile/local/GeoLocalData.h"
#include "profile/local/LocalCounters.h"
#include "profile/local/LocationProgressLocalData.h"
#include "profile/local/MapProgressLocalData.h"
#include "profile/local/NotificationsLocalData.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quarn::Pellando {
namespace {

using Engine::Json;
namespace TimeUtility = Velto::Common::TimeUtility;

// Takes the document through OnGenerate and then OnLoaded before writing it, so the result
// includes whatever either step fills in.
template <class Document>
Json Generated() {
    Document document;
    document.OnGenerate();
    document.OnLoaded();
    return Json::parse(Engine::ToJsonText(document));
}

// True when the call compiles for the document and key. It is never run, so the test needs no
// values, and a document passes or fails by its interface alone.
template <class Document, class Key>
concept Spendable = requires(Document document, Key key) {
    document.TrySubtractValue(key, 1);
};

// A payment takes from what the player owns, which the backend keeps, never from the device's own note of it.
TEST(LocalDocuments, OfCountsCannotBeSpentFrom) {
    // The inner parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_FALSE((Spendable<CurrencyLocalData, CurrencyType>));
    EXPECT_FALSE((Spendable<ResourcesLocalData, ResourceType>));
    EXPECT_TRUE((Spendable<CurrencyProgressData, CurrencyType>));
    EXPECT_TRUE((Spendable<ResourcesProgressData, ResourceType>));
}

// The files of earlier versions are read with these keys, so a renamed member would lose what they hold.
TEST(LocalDocuments, AreGeneratedWithTheKeysThatTheirFilesUse) {
    const Testing::TestEngine engine;
    // Some values appear under two spellings, such as "alpha2" with "Alpha2" and "allowed" with
    // "IsAllowed", and both must be written. Counters come out with an entry of zero for each
    // listed kind, while the collections of agreements, tokens and ad times start empty.
    const std::pair<Json, const char*> cases[] = {
        {Generated<AgreementLocalData>(), R"({"agreements": {}})"},
        {Generated<GameSettingsLocalData>(),
         R"({"mainToggleSettings": {"AudioSfx": true, "AudioMusic": true, "Vibrations": true,
                                    "PushNotification": true}})"},
        {Generated<CurrencyLocalData>(), R"({"currencies": {"Hard": {"value": 0}, "Soft": {"value": 0}}})"},
        {Generated<ResourcesLocalData>(),
         R"({"resources": {"Life": {"value": 0}, "Star": {"value": 0}, "ExtraEnergy": {"value": 0}}})"},
        {Generated<NotificationsLocalData>(),
         R"({"scheduledNotifications": {}, "lastTimeNotification": {}, "allowed": false, "IsAllowed": false})"},
        {Generated<GeoLocalData>(), R"({"alpha2": "", "country": "", "Alpha2": "", "Country": ""})"},
        {Generated<MapProgressLocalData>(), R"({"currentLevel": {"value": 0}})"},
        {Generated<LocationProgressLocalData>(), R"({"currentLocationProgress": {"value": 0.0}})"},
        {Generated<AnalyticsLocalData>(), R"({"levelNumber": {"value": 0}})"},
        {Generated<AuthLocalData>(), R"({"tokens": {}})"},
        {Generated<AdsLocalData>(), R"({"adsTimeValues": {}})"},
    };
    for (const auto& [generated, expected] : cases) {
        EXPECT_EQ(generated, Json::parse(expected));
    }

    // An empty document says nothing about the form of a record, so one agreement is signed to
    // check the keys inside it.
    AgreementLocalData agreements;
    agreements.SignAgreement(Velto::Common::AgreementType::TermsOfUse, true);
    // The timestamp is asked from the same clock that the test expects SignAgreement to use, not
    // written as a constant.
    const Json signedRecord = {{"userAnswered", true}, {"sign", true}, {"timestamp", TimeUtility::UnixTime()}};
    EXPECT_EQ(Json::parse(Engine::ToJsonText(agreements))["agreements"]["TermsOfUse"], signedRecord);
}

}  // namespace
}  // namespace Quarn::Pellando
