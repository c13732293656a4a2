/*
 * Compares the types registered in code with the rows of the object table, in both directions. The
 * running game supplies the full list of types, while a small catalogue built by hand shows how
 * mismatches are refused. The driver's listing of types is checked against the same rows.
 */
#include "core/object_table.h"

#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "core/catalogue.h"
#include "support/play.h"

namespace {

using ObjectTable = Play;

TEST_F(ObjectTable, GivesEveryTypeItsNumberAndADefaultSpriteThatExists) {
    std::set<int> numbers;
    for (const platform::ObjectType* type : game().types().all()) {
        const ObjectRow* row = object_row(type->name);
        // The row is used right below, so a missing one has to end the test here.
        ASSERT_NE(row, nullptr) << type->name;
        // Inserting a number that is already in the set reports false, which exposes two types
        // that share one.
        EXPECT_TRUE(numbers.insert(row->number).second) << type->name << " shares " << row->number;
        EXPECT_EQ(type->sprite, row->default_sprite()) << type->name;
        if (!row->sprite.empty()) {
            EXPECT_EQ(game().sprites.named(row->sprite), type->sprite) << type->name;
        }
        EXPECT_EQ(object_row(row->number), row);
    }
    // Each type has found a row with a number of its own, so equal sizes mean that no row is left
    // without a type.
    EXPECT_EQ(numbers.size(), object_rows().size());
}

TEST_F(ObjectTable, KeepsTheNumbersThatTheEditorsPalettesUse) {
    // The editor's palettes refer to types by number, so renumbering one of these would make them
    // stand for something else.
    const std::pair<std::string_view, int> numbered[] = {{"obj_wall", 2},
                                                         {"obj_lavatop", 11},
                                                         {"obj_save_point", 105},
                                                         {"obj_shootdoor", 128},
                                                         {"obj_frog", 250},
                                                         {"obj_boss1", 280},
                                                         {"obj_orb_rocket", 114},
                                                         {"obj_wall12", 184},
                                                         {"obj_spikeball", 420},
                                                         {"obj_vacant_sub", 24},
                                                         {"obj_demo_end_elevator_big", 104},
                                                         {"obj_barkley_in_tube", 441},
                                                         {"obj_boss_gary_pod_weak", 442}};
    for (const auto& [name, number] : numbered) {
        ASSERT_NE(object_row(name), nullptr) << name;
        EXPECT_EQ(object_row(name)->number, number) << name;
    }
    // Types the editor never numbers stay out of its range.
    EXPECT_GE(object_row("obj_hivefly")->number, 1000);
    EXPECT_GE(object_row("GAME_MANAGER")->number, 1000);
}

// An empty type that is registered below under names of the table's choosing or of none.
struct Stray : ACTOR {};

TEST(ObjectTableCheck, RefusesATypeWithoutARowOrUnderAnotherParentThanItsRow) {
    Catalogue catalogue;
    catalogue.object<GameObject, Instance>("GameObject");
    catalogue.object<ACTOR, GameObject>("ACTOR");
    // A name without a row is refused at once, on registration, whereas a wrong parent comes out
    // in check_against_table. The additional parentheses keep the comma between the template
    // arguments from splitting the macro's arguments.
    EXPECT_THROW((catalogue.object<Stray, ACTOR>("obj_not_in_the_table")), std::logic_error);

    catalogue.object<Stray, ACTOR>("obj_frog");  // whose row says obj_enemy
    try {
        catalogue.check_against_table();
        // Reached when nothing was thrown, which would otherwise let the test pass.
        ADD_FAILURE() << "a frog under ACTOR was let through";
    } catch (const std::logic_error& refusal) {
        EXPECT_STREQ(refusal.what(),
                     "obj_frog derives from ACTOR in the code, from obj_enemy in objects.txt");
    }
}

TEST_F(ObjectTable, AreListedByTheDriverWithoutCreatingAny) {
    const auto count_all = [&] {
        int count = 0;
        for ([[maybe_unused]] const Instance& instance : game().all<Instance>()) ++count;
        return count;
    };
    // Counted before the listing and again after it, since describing a type by creating a sample
    // of it would leave a trace here.
    const auto instances = count_all();
    std::istringstream listing(driver.run_line("types"));
    int lines = 0;
    for (std::string line; std::getline(listing, line); ++lines) {
        // The space after the name keeps longer names with the same beginning from matching.
        if (line.starts_with("obj_frog ")) {
            // A line holds the name, number, parent and default sprite. For GameObject, dashes
            // fill the last two places.
            EXPECT_EQ(line, "obj_frog 250 obj_enemy spr_frog_idle");
        }
        if (line.starts_with("GameObject ")) {
            EXPECT_TRUE(line.ends_with(" - -")) << line;
        }
    }
    EXPECT_EQ(lines, static_cast<int>(object_rows().size()));
    EXPECT_EQ(count_all(), instances);
}

}  // namespace
