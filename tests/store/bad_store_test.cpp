#include "host/database/database.h"
#include "host/database/schema.h"
#include "tests/store/store_fixture.h"

#include <gmock/gmock.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include <chrono>
#include <fstream>
#include <map>

namespace Tamrivo::Testing
{
namespace
{

using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

std::string ContentOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST_F(StoreTest, WhatIsNoStoreIsRefusedAndLeftAlone)
{
    const auto sql = [](const std::string& path, const char* statement) {
        soci::session(*soci::factory_sqlite3(), "db=\"" + path + "\"") << statement;
    };
    std::ofstream(Path("text")) << "no database";
    sql(Path("foreign"), "CREATE TABLE Other (A INTEGER)");
    {
        Store store(Path("newer"));
    }
    sql(Path("newer"), "UPDATE SchemaVersion SET Version = 99");

    struct Case
    {
        std::string Name;
        std::int32_t Number;
        std::string Message;
    };
    for (const auto& [name, number, message] : {
             Case{"text", StoreError::NotAStore, "is no store of this program"},
             Case{"foreign", StoreError::NotAStore, "database of another program"},
             Case{"newer", StoreError::NewerVersion, "version 99"},
             Case{"text/below/store", StoreError::Unreachable, "can't be made"},
         })
    {
        SCOPED_TRACE(name);
        const std::string path = Path(name);
        const std::string before = ContentOf(path);
        const ErrorRecord error = FailureOf([&] { Store store(path); });
        EXPECT_EQ(error.Number, number);
        EXPECT_THAT(error.Description, HasSubstr(message));
        EXPECT_THAT(error.Description, HasSubstr(name));
        EXPECT_EQ(ContentOf(path), before);
    }
}

TEST_F(StoreTest, AnAddressThatLeadsNowhereIsNamedWithoutItsPassword)
{
    const std::map<std::string, std::string> shownAs = {
        {"", "\"\""},
        {"sqlite://", "\"sqlite://\""},
        {Path(""), "is a directory"},
        {"other://me:secret@host", "\"other://me:***@host\""},
        {"postgresql://me:se%cret@host/x", "\"postgresql://me:***@host/x\""},
        {"postgresql://me:secret@127.0.0.1:1/x", "\"postgresql://me:***@127.0.0.1:1/x\""},
        {"postgresql://127.0.0.1:1/x?password=secret&user=me",
         "\"postgresql://127.0.0.1:1/x?password=***&user=me\""},
    };
    for (const auto& row : shownAs)
    {
        const std::string message = FailureOf([&] { Store store(row.first); }).Description;
        EXPECT_THAT(message, HasSubstr(row.second));
        EXPECT_THAT(message, Not(AnyOf(HasSubstr("cret"), HasSubstr("\n"))));
    }
}

TEST_F(StoreTest, AnOlderStoreIsBroughtForwardInOneStep)
{
    Store store(Path());
    Save(store, "A");
    Database& database = store.SharedDatabase();
    constexpr std::string_view broken[] = {"CREATE TABLE Extra (A INTEGER)", "NO SQL"};
    constexpr std::string_view good[] = {"CREATE TABLE Extra (A INTEGER)"};
    const auto migrate = [&](SchemaStep step) {
        std::vector<SchemaStep> steps(SchemaSteps.begin(), SchemaSteps.end());
        steps.push_back(step);
        database.Run("Not migrated", [&](soci::session& session) {
            MigrateSchema(database, session, steps, [](Database&) {});
        });
    };
    EXPECT_EQ(FailureOf([&] { migrate(broken); }).Number, StoreError::Database);
    migrate(good);
    migrate(good);
    EXPECT_THAT(Loci(store), ElementsAre("A"));
    EXPECT_EQ(FailureOf([&] { Store older(Path()); }).Number, StoreError::NewerVersion);
}

TEST_F(StoreTest, ALockedStoreIsWaitedForFiveSeconds)
{
    Store store(Path());
    Store other(Path());
    auto held = std::make_unique<Transaction>(other.SharedDatabase());
    const auto start = std::chrono::steady_clock::now();
    const ErrorRecord error = FailureOf([&] { Save(store, "A"); });
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(error.Number, StoreError::Locked);
    EXPECT_THAT(error.Description, HasSubstr(Path()));
    EXPECT_GT(waited.count(), 4.5);
    EXPECT_THAT(Loci(store), IsEmpty()) << "a writer does not keep readers out";

    held.reset();
    Save(store, "A");
}

TEST_F(StoreTest, ARemovedStoreIsNotWrittenToInSilence)
{
    Store store(Path());
    const auto locus = Save(store, "A");
    std::filesystem::remove(Path());
    for (const std::function<void()>& statement : std::vector<std::function<void()>>{
             [&] { store.Manager().Save(*locus, true); },
             [&] { CurrentLoci(store.Manager(), ""); },
             [&] { store.FindLocus("A"); },
             [&] { store.Begin(); },
         })
        EXPECT_EQ(FailureOf(statement).Number, StoreError::Unreachable);
}

TEST_F(StoreTest, AStoreThatCameBackIsOpenedAgainAndNoOther)
{
    Store store(Path());
    const auto locus = Save(store, "A");
    const std::string away = Path() + ".away";
    std::filesystem::rename(Path(), away);
    EXPECT_EQ(FailureOf([&] { store.FindLocus("A"); }).Number, StoreError::Unreachable);
    EXPECT_TRUE(store.IsLost());
    EXPECT_EQ(FailureOf([&] { store.OpenAgain(); }).Number, StoreError::Unreachable);
    EXPECT_FALSE(std::filesystem::exists(Path())) << "none is made in its place";
    {
        const Store another(Path());
    }
    EXPECT_NE(FailureOf([&] { store.OpenAgain(); }).Description.find("another store"),
              std::string::npos);

    std::filesystem::remove(Path());
    std::filesystem::copy_file(away, Path());
    EXPECT_EQ(FailureOf([&] { store.FindLocus("A"); }).Number, StoreError::Unreachable);
    store.OpenAgain();
    EXPECT_FALSE(store.IsLost());
    locus->LocusName = "Stored after its return";
    store.Manager().Save(*locus, true);
    EXPECT_EQ(Store(Path()).FindLocus("A")->LocusName, "Stored after its return");
}

TEST_F(StoreTest, AFullDiskLosesNothing)
{
    Store store(Path());
    Save(store, "A");
    store.SharedDatabase().Run("", [](soci::session& session) {
        int pages = 0;
        session << "PRAGMA page_count", soci::into(pages);
        session << "PRAGMA max_page_count = " << pages + 1, soci::into(pages);
    });
    const auto large = NewLocus(store, "B", std::vector<std::string>(1000, "allele"));
    EXPECT_EQ(FailureOf([&] { store.Manager().Save(*large, true); }).Number, StoreError::DiskFull);
    EXPECT_EQ(large->LocusID(), 0);
    EXPECT_THAT(Loci(store), ElementsAre("A"));

    // The database takes back the whole transaction, and no later write slips past it.
    {
        auto transaction = store.Begin();
        Save(store, "C");
        EXPECT_NE(FailureOf([&] { store.Manager().Save(*large, true); }).Number, 0);
        FailureOf([&] { Save(store, "D"); });
        FailureOf([&] { transaction.Commit(); });
    }
    const auto names = Loci(store);
    EXPECT_TRUE(names == std::vector<std::string>{"A"} ||
                names == (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_NO_THROW(Save(store, "E"));
}

} // namespace
} // namespace Tamrivo::Testing
