/*
 * Checks how config sources survive a restart in the cache folder. Each test works in a child
 * container over the backend fixture; Restart replaces that container with a fresh one on the same
 * folder, so a value found afterwards came from the cached files or was seeded again. ReceiveAds
 * turns an answer text into an asset and adds it to the storage, and the tests read the outcome
 * back through the repository and the storage's meta.
 */
#include "app/loading/PellandoAggregateConfigStorage.h"
#include "engine/core/Files.h"
#include "foundation/configs/AdsConfigSrc.h"
#include "foundation/configs/ConfigsRepository.h"
#include "foundation/configs/MinimumClientVersion.h"
#include "level/data/LevelSystemConfigSrc.h"
#include "tests/support/TestBackend.h"

#include <gmock/gmock.h>

namespace Quarn::Pellando {
namespace {

using namespace Velto::Backend;

class ConfigStorageTest : public testing::Test, public Testing::TestBackend {
protected:
    ConfigStorageTest() { Restart(); }

    void Restart() {
        // The old container is destroyed before the new one is built, so two storages do not work
        // on the folder at once.
        Engine::Container& scope = run.emplace(&Scope());
        scope.Bind<PellandoConfigSrcTypeConverter>().As<ConfigSrcJsonTypeConverter>();
        scope.Bind<ConfigsRepository>();
        scope.Bind<PellandoAggregateConfigStorage>();
        scope.Start();
    }

    auto& Storage() { return run->Resolve<PellandoAggregateConfigStorage>(); }

    std::vector<ConfigAsset> Read(std::string_view answer) {
        return ConfigAssetJsonConverter(run->Resolve<ConfigSrcJsonTypeConverter>()).ReadAnswer(answer);
    }

    void ReceiveAds() {
        Storage().Add(Read(R"([{"id": "ads-2", "key": "AdsConfigSrc", "value": {"interstitialInterval": 7}}])").at(0));
    }

    int AdInterval() { return run->Resolve<ConfigsRepository>().Pull<AdsConfigSrc>()->interstitialInterval; }
    std::string AdsId() { return Storage().Meta().TryGetAsset("AdsConfigSrc")->id; }

    const std::filesystem::path cache = folder.Path() / "cfg";
    std::optional<Engine::Container> run;
};

TEST_F(ConfigStorageTest, SeedsAFirstStartAndKeepsWhatArrivesForTheNext) {
    auto& repository = run->Resolve<ConfigsRepository>();
    EXPECT_EQ(repository.Pull<LevelSystemConfigSrc>()->FindFault(run->Resolve<Engine::Resources>()), std::nullopt);
    EXPECT_FALSE(repository.Pull<MinimumClientVersion>()->Excludes("0.0.1"));
    EXPECT_EQ(Engine::Files::Read(cache / "aggregation"), "{\n  \"aggregation\": []\n}\n");

    ReceiveAds();
    Storage().Save();
    Restart();

    EXPECT_EQ(AdInterval(), 7);
    EXPECT_EQ(AdsId(), "ads-2");
    // Only the ads arrived, yet the index names MinimumClientVersion too: saving lists the seeded
    // sources as well.
    EXPECT_THAT(Engine::Files::Read(cache / "aggregation"), testing::HasSubstr("MinimumClientVersion"));
    const std::string scrambled = Engine::Files::Read(cache / "src/AdsConfigSrc.cfg");
    // The index is plain text, but a source is XORed with the key, so its opening brace shows up
    // as '{' ^ key[0].
    EXPECT_EQ(scrambled.at(0), '{' ^ config.configCacheKey[0]);
    EXPECT_THAT(log.Warnings(), testing::IsEmpty());
}

TEST_F(ConfigStorageTest, ADamagedSourceIsSeededAgainTogetherWithItsMeta) {
    const int shippedInterval = AdInterval();
    const std::string shippedId = AdsId();
    const std::filesystem::path source = cache / "src/AdsConfigSrc.cfg";
    // An empty file, one cut off after nine bytes, and two bytes that are not valid UTF-8. The cut
    // text is read once, before the first round overwrites the source.
    for (const std::string& damage :
         {std::string(), Engine::Files::Read(source).substr(0, 9), std::string("\xFF\xC3")}) {
        ReceiveAds();
        Engine::Files::Replace(source, damage);
        Engine::Files::Replace(cache / "aggregation", damage);
        Restart();
        EXPECT_EQ(AdInterval(), shippedInterval);
        EXPECT_EQ(AdsId(), shippedId);
    }
}

TEST_F(ConfigStorageTest, AnUnknownKeyCostsItsDocumentButAMalformedOneCostsTheAnswer) {
    const auto assets = Read(R"([{"key": "Future", "value": 1}, {"key": "MinimumClientVersion", "value": {}}])");
    EXPECT_FALSE(assets.at(0).src);
    EXPECT_TRUE(assets.at(1).src);
    // The entry carried nothing but a key and a value, so the id, version, time and segment
    // printed here are the defaults.
    EXPECT_EQ(assets[1].meta.ToString(),
              "[LevelSetsConfig_1] MinimumClientVersion - ver.1 - time: 1617201034902 - segment: default");
    EXPECT_THAT(log.Warnings(), testing::ElementsAre("The type Future is not supported!"));
    EXPECT_TRUE(Read("null").empty());

    // No key, no value, a null value, an object instead of a list, and no JSON at all.
    for (const char* answer : {R"([{"value": {}}])", R"([{"key": "AdsConfigSrc"}])",
                               R"([{"key": "AdsConfigSrc", "value": null}])", "{}", "<html>"}) {
        EXPECT_THROW(Read(answer), Engine::JsonError) << answer;
    }
}

}  // namespace
}  // namespace Quarn::Pellando
