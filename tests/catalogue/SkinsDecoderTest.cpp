/*
 * Checks how the catalogue reaches the carousel and how it is looked up, thinned out and replaced.
 * On creation the decoder hands the carousel a banner row and one row per category, each sharing
 * the catalogue's own list. SortNew and SortDelete put new lists into the catalogue, while lists
 * handed out earlier keep their contents. Parse swaps in a freshly read catalogue but leaves the
 * rows as they are.
 */
#include "catalogue/SkinsDecoder.h"
#include "catalogue/FooComparer.h"
#include "catalogue/SortDeleteTitles.h"
#include "menu/CategoriesScrollView.h"
#include "platform/assets/Resources.h"
#include "platform/records/JsonUtility.h"
#include "tests/catalogue/CatalogueFixture.h"
#include "tests/support/TestSupport.h"

#include <stdexcept>

using namespace engine;

namespace {

Skin Titled(int64_t id, std::string title) {
    return Skin{id, std::move(title), "", ""};
}

std::vector<int64_t> Ids(const std::vector<Skin>& skins) {
    std::vector<int64_t> ids;
    for (const Skin& s : skins)
        ids.push_back(s.id);
    return ids;
}

std::vector<std::string> Titles(const std::vector<Skin>& skins) {
    std::vector<std::string> titles;
    for (const Skin& s : skins)
        titles.push_back(s.title);
    return titles;
}

struct SkinsDecoderTest : ::testing::Test {
    TestEngine t;
    CategoriesScrollView* carousel = nullptr;
    SkinsDecoder* decoder = nullptr;

    // A decoder created with `catalogue`, as the menu scene creates it.
    void Create(AllSkins catalogue) {
        // The decoder builds the rows when the scope closes, so the catalogue and carousel must be
        // assigned inside it.
        Engine::BuildScope scope;
        carousel = GameObject::CreateUI("Carousel", nullptr)->AddComponent<CategoriesScrollView>();
        decoder = GameObject::Create("SkinsDecoder")->AddComponent<SkinsDecoder>();
        decoder->_skins = std::make_shared<AllSkins>(std::move(catalogue));
        decoder->_categoriesScrollView = carousel;
    }
};

TEST_F(SkinsDecoderTest, HandsTheCarouselTheBannerThenOneRowPerCategoryAtCreation) {
    // With 0 the banner still has to be there, alone.
    for (int categories : {0, 1, 3}) {
        SCOPED_TRACE(std::to_string(categories) + " categories");
        Debug::ClearLines();
        AllSkins catalogue;
        for (int i = 0; i < categories; ++i)
            catalogue.skins.push_back({"Category " + std::to_string(i), {}}); // empty ones get a row too
        if (categories > 0) catalogue.skins[0].skins = {Titled(1, "a"), Titled(2, "b")};
        Create(catalogue);

        const auto& rows = carousel->ItemsSource();
        // The banner takes row 0, so category i is found in row i + 1 throughout.
        ASSERT_EQ(rows.size(), size_t(categories + 1));
        EXPECT_TRUE(rows[0].IsBanner());
        EXPECT_EQ(rows[0].Skins(), nullptr);
        for (int i = 0; i < categories; ++i) {
            EXPECT_FALSE(rows[i + 1].IsBanner());
            EXPECT_EQ(rows[i + 1].Tittle(), "Category " + std::to_string(i));
            // The row refers to the catalogue's own array.
            EXPECT_EQ(rows[i + 1].Skins().get(), &decoder->_skins->skins[i].skins);
        }
        EXPECT_TRUE(Debug::Contains(std::to_string(categories + 1)));
    }
}

TEST_F(SkinsDecoderTest, ReturnCategoryGivesTheFirstExactTitleAndFailsOtherwise) {
    Create(
        {{{"Mobs", {Titled(1, "Zombie")}}, {"Knights", {Titled(2, "Red")}}, {"Mobs", {Titled(3, "Other")}}}});
    SkinArray mobs = decoder->ReturnCategory("Mobs");
    // Comparing addresses shows that the caller gets the catalogue's list itself and not a copy
    // with the same contents.
    EXPECT_EQ(mobs.get(), &decoder->_skins->skins[0].skins);
    EXPECT_EQ(Ids(*mobs), std::vector<int64_t>{1});
    // Titles are compared with case, and a miss throws instead of returning an empty list.
    EXPECT_THROW(decoder->ReturnCategory("mobs"), std::out_of_range);
    EXPECT_THROW(decoder->ReturnCategory("Dragons"), std::out_of_range);
}

TEST_F(SkinsDecoderTest, SortNewKeepsTheFirstSkinOfEachId) {
    Create({{{"A",
              {Titled(5, "one"), Titled(7, "two"), Titled(5, "three"), Titled(9, "four"), Titled(7, "five")}},
             {"B", {Titled(1, "x")}}}});
    // Taken before the sort, to see later that the list in the caller's hands is not edited.
    SkinArray before = decoder->ReturnCategory("A");
    Debug::ClearLines();

    decoder->SortNew();

    // From 5, 7, 5, 9, 7 the later 5 and 7 drop out and the order of the rest stays; the titles
    // show that the earlier entries are the ones kept.
    EXPECT_EQ(Ids(*decoder->ReturnCategory("A")), (std::vector<int64_t>{5, 7, 9}));
    EXPECT_EQ(Titles(*decoder->ReturnCategory("A")), (std::vector<std::string>{"one", "two", "four"}));
    // Each category logs its size before and after, here 5 and 3, followed by its position.
    EXPECT_EQ(Debug::Lines(), (std::vector<std::string>{"START SORT", "5 ---- 3", "START SORT + 0",
                                                        "1 ---- 1", "START SORT + 1"}));
    // Lists handed out before keep the array they were given.
    EXPECT_EQ(before->size(), 5u);
}

TEST_F(SkinsDecoderTest, SortDeleteRemovesExactTitlesOfEachPositionOnly) {
    const auto& lists = SortDeleteTitles();
    // The deletion titles are grouped by category position, not by category title, so the order of
    // the catalogue decides which list applies.
    const size_t sizes[] = {3, 22, 4, 1, 4, 17};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(lists[i].size(), sizes[i]) << "position " << i;
    const std::string listed = lists[0][0];
    const std::string other = lists[3][0]; // listed for position 3, not for position 0
    // If this title were also listed for position 0, skin 4 below would be removed and the test
    // would prove nothing about positions.
    ASSERT_EQ(std::count(lists[0].begin(), lists[0].end(), other), 0);

    std::string lower = listed;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    AllSkins catalogue;
    // Ids 1 and 5 carry the listed title and must both go. The longer title, the lower-case one
    // and the one listed elsewhere remain.
    catalogue.skins.push_back({"First",
                               {Titled(1, listed), Titled(2, listed + " Boss"), Titled(3, lower),
                                Titled(4, other), Titled(5, listed)}});
    // Seven categories in all: six have a deletion list and the last, position 6, has none and
    // must stay whole.
    for (int i = 1; i < 7; ++i)
        catalogue.skins.push_back({"Position " + std::to_string(i), {Titled(10 + i, other)}});
    Create(catalogue);
    // Row 1 is the first category, after the banner, and refers to the list as it was before
    // deletion.
    SkinArray rowBefore = carousel->ItemsSource()[1].Skins();

    decoder->SortDelete();

    // Exact, case-sensitive titles; a title that only contains a listed one stays.
    EXPECT_EQ(Ids(decoder->_skins->skins[0].skins), (std::vector<int64_t>{2, 3, 4}));
    EXPECT_TRUE(decoder->_skins->skins[3].skins.empty());
    for (size_t i = 1; i < 7; ++i) {
        // The bound is checked before lists[i] is read, because there is no list at position 6.
        // Another list may also name this title, so the expectation is worked out from the lists.
        bool listedHere = i < 6 && std::count(lists[i].begin(), lists[i].end(), other) > 0;
        EXPECT_EQ(decoder->_skins->skins[i].skins.size(), listedHere ? 0u : 1u) << "position " << i;
    }
    // The row still has its five skins: deleting does not reach lists already given to the
    // carousel.
    EXPECT_EQ(rowBefore->size(), 5u);
}

TEST_F(SkinsDecoderTest, SortDeleteOnFewerThanSixCategories) {
    // One category against six lists: the pass has to end with the catalogue and not with the
    // lists.
    Create({{{"Only", {Titled(1, SortDeleteTitles()[0][0]), Titled(2, "Kept")}}}});
    decoder->SortDelete();
    EXPECT_EQ(Ids(decoder->_skins->skins[0].skins), std::vector<int64_t>{2});
}

TEST_F(SkinsDecoderTest, ParseReplacesTheCatalogueAFrameLaterWithoutRebuildingTheRows) {
    testsupport::TempDir dir;
    AllSkins stored{{{"Parsed", {Titled(42, "Answer")}}}};
    // Parse reads the resource called "data", so the stored catalogue needs this file name under
    // the root.
    testsupport::WriteFile(dir.Path() / "data.json", JsonUtility::ToJson(stored));
    Resources::SetRoot(dir.Path());
    Create({{{"Old", {}}}});

    decoder->StartCoroutine(decoder->Parse(), "Parse");
    // Starting the coroutine does not yet replace anything; the swap follows in the next frame.
    EXPECT_EQ(decoder->_skins->skins[0].title, "Old");
    t.Frames(1);
    ASSERT_EQ(decoder->_skins->skins.size(), 1u);
    EXPECT_EQ(decoder->_skins->skins[0].title, "Parsed");
    EXPECT_EQ(decoder->_skins->skins[0].skins[0].id, 42);
    // The catalogue is new but the row still shows the old title, so a caller who wants new rows
    // must build them separately.
    EXPECT_EQ(carousel->ItemsSource()[1].Tittle(), "Old");
    Resources::SetRoot(testsupport::ResourcesDir());
}

TEST(FooComparerTest, ComparesAndHashesTheIdAlone) {
    FooComparer comparer;
    // a and b share only the id, a and c everything but the id.
    Skin a{5, "a", "x", "a.png"}, b{5, "b", "y", "b.png"}, c{6, "a", "x", "a.png"};
    EXPECT_TRUE(comparer.Equals(a, b));
    EXPECT_FALSE(comparer.Equals(a, c));
    EXPECT_EQ(comparer.GetHashCode(a), comparer.GetHashCode(b));
    // The hash folds the two 32-bit halves with exclusive or: the upper half is 1, the lower 5,
    // and 1 xor 5 is 4. For -1 both halves are all ones, which cancel to 0.
    EXPECT_EQ(comparer.GetHashCode(Skin{(int64_t(1) << 32) | 5, "", "", ""}), 4);
    EXPECT_EQ(comparer.GetHashCode(Skin{-1, "", "", ""}), 0);
}

} // namespace
