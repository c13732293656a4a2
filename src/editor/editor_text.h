/*
 * Gives names to the numbers by which the editor and its tools look up lines in the text table,
 * through calls such as loc_read_line and scr_cout_line. Each value must match the line's place in
 * that table, so a number can change only together with the text. The groups leave gaps between
 * them, and one number stands outside its group's run.
 */
#pragma once

// The tools' own lines of the text table. The story's lines come before them.

namespace editor_line {
inline constexpr int welcome = 601;  ///< Followed by the map's name.
// Drawn by the console in place of its own text while no palette object is selected.
inline constexpr int nothing_selected = 602;
// Shown when Esc only ended the grace at the start of a visit.
inline constexpr int welcome_back = 603;
inline constexpr int goodbye = 604;
inline constexpr int tileset0_selected = 605;
inline constexpr int tileset1_selected = 606;
inline constexpr int tileset2_selected = 607;
inline constexpr int walls_selected = 608;
inline constexpr int enemies_selected = 609;
inline constexpr int hazards_selected = 610;
inline constexpr int lab_selected = 611;
inline constexpr int selection_tool = 612;
inline constexpr int drawing_tool = 613;
inline constexpr int fill_tool = 614;
inline constexpr int dropper_tool = 615;
// Shown on each release of G, whichever way it switched the choice.
inline constexpr int choose_spawn = 616;
inline constexpr int map_saved = 617;
// Covers a failed screen save as well as a failed map save.
inline constexpr int map_not_saved = 618;
inline constexpr int run_map = 619;
inline constexpr int no_event = 620;
inline constexpr int start_room = 621;
inline constexpr int door_up = 622;
inline constexpr int door_down = 623;
inline constexpr int door_left = 624;
inline constexpr int door_right = 625;
inline constexpr int room_is_save = 626;
inline constexpr int room_is_exit = 627;
inline constexpr int has_suit = 628;
inline constexpr int rockets = 629;
inline constexpr int spin_jump = 630;
inline constexpr int start_mech = 631;
// The room's text is appended directly, so any space between the two has to be part of this line.
inline constexpr int room_label = 632;
inline constexpr int event_label = 633;
inline constexpr int map_label = 634;
// Joined directly with player_layer or foreground_layer, so this line too must bring its own
// space.
inline constexpr int layer_label = 635;
inline constexpr int player_layer = 636;
inline constexpr int foreground_layer = 637;
inline constexpr int minimap_title = 638;
// Shown when editor_define_uid answers false during a renumbering.
inline constexpr int map_unreadable = 639;
inline constexpr int renumbered = 640;

// The property pane's rows.
inline constexpr int start_right = 641;
inline constexpr int start_left = 642;
inline constexpr int start_up = 643;
inline constexpr int start_down = 644;
inline constexpr int start_center = 645;
inline constexpr int remember_destroyed = 646;
inline constexpr int create_on_clear = 647;
inline constexpr int no_limit = 648;
inline constexpr int tile_limit = 649;  ///< "{} tile limit", for 1 to 5.
inline constexpr int treadmill_unlockable = 650;
inline constexpr int palette_number = 651;  ///< "palette{}".
inline constexpr int direction_up = 652;
inline constexpr int angle_value = 653;   ///< "angle={}".
inline constexpr int length_value = 654;  ///< "length={}".
inline constexpr int fan_off = 655;
inline constexpr int fan_on = 656;
inline constexpr int fan_blows = 657;
inline constexpr int no_collision = 658;
inline constexpr int hide_duplicates = 659;
inline constexpr int target_column = 660;  ///< "column {}".
// Out of sequence, because 661 to 668 belong to the scenario picker. A row added to the pane
// cannot simply take the number after target_column.
inline constexpr int target_row = 669;     ///< "row {}".

// The scenario picker.
inline constexpr int scenario_crab = 661;
inline constexpr int scenario_lab = 662;
inline constexpr int scenario_vents = 663;
inline constexpr int scenario_lava = 664;
inline constexpr int scenario_hub = 665;
inline constexpr int scenario_water = 666;
inline constexpr int scenario_intro = 667;
inline constexpr int picker_keys = 668;

// The room dump.
inline constexpr int dump_title = 671;
inline constexpr int dump_prompt = 672;
inline constexpr int dumping = 673;
inline constexpr int all_dumped = 674;
inline constexpr int press_escape = 675;

// The animation editor.
inline constexpr int anim_welcome = 681;
inline constexpr int layer_name_prompt = 682;
inline constexpr int no_track_entry = 683;
inline constexpr int anim_saved = 684;

// The tile-mask tool.
inline constexpr int masks_title = 691;
inline constexpr int masks_keys = 692;
}  // namespace editor_line
