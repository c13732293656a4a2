#pragma once

#include <string_view>

#include "walkthrough/goals/journey.h"

namespace walkthrough {

/// From launch to the end of the first talk with the console.
Route road_to_the_console();
/// Past the guardian to the larger gun, and back to the console.
Route console_to_larger_gun_and_back();
/// Up past the station to the trader, who counts the cartridges, and down again.
Route console_to_trader_and_back();
/// Down the lift to the cisterns, through the first dock to its pump, and back for the suit.
Route console_to_first_pump();
/// Those, one after the other, and on past the submarine, the last pump and the spin jump, and
/// back up to the hall.
Route opening_road();
/// The whole game: the opening and the kilns' roads, the flues, the decoder in the wreck, the
/// nursery and the lab, through the ending and the credits to the title, and on from the finished
/// slot in the sealed cabin.
Route main_road();

/// From the second pump, by the dry channel, to the station on the landing beyond.
Route second_pump_to_landing();
/// From the landing to the third dock, there by submarine up the drowned hall to the submarine's
/// pen, and past the submarine.
Route landing_to_pen();
/// From the cistern lift's car in the hall down to the kilns, through them to the hot tubes, and
/// back up to the hall.
Route kilns_from_the_hub();
/// The opening road, then the kilns'.
Route kilns_road();
/// Beyond the submarine's pen, setting out afloat at its rock: the third pump, the spin jump and
/// the mouse's den.
Route pen_to_den();
/// From the mouse's den, once the cisterns are dry, back for the suit and up the lift to the hall.
Route den_to_hub();

/// Once the cisterns are dry, in the suit with the spin jump: from the lift's foot down the column
/// to the health upgrade behind its blast door and the cartridge in its grotto, and back up.
Route down_the_column_and_up_again();

/// In the suit from the column's head: onto the ferry's platform, up it by the treadmill, through
/// the blast door to the health upgrade, and back.
Route up_the_ferry_and_back();

// The way back to the wreck, in stretches. They count on the rock that the main road has broken.

Route console_to_hollow();
Route elevator_to_well();
/// Up the chimney to the last cartridge, by the spin jump, and down again.
Route elevator_to_the_chimney_and_back();
Route well_to_wreck();
/// Once the wreck has been cut open: by its log to the decoder, and out again.
Route through_the_wreck();

/// The opening backward, on foot: from the first station's door to the wreck.
Route gatehouse_to_wreck();

/// From the cistern lift's car in the hall, up the step to the kilns' lift and down it.
Route hub_to_kilns();

/// The kilns as far as they are built, in the suit from the foot of their shaft: the flow lesson,
/// both hot-boys and the gate between them.
Route kilns_from_the_shaft();

/// From the second hot-boy down the shaft past the second gate, by the dash, to the crab's door.
Route kilns_to_the_crab();

/// The crab, the hot tubes that cool the kilns, and the lift and passage back to the shaft and up.
Route crab_to_the_hub();

/// Off the road, with the dash: from the foreman's office through the bellows and the flamebots'
/// terraces, down the lift's three stages, over the driller's lake and the kiln pool to the store
/// and the shaft past it.
Route office_round_the_bellows();
/// From the lift's foot to the edge of the drillers' lake and back, up the lift's two platforms to
/// the cupola, and over the stones of the fireball pit beyond it and back.
Route up_the_bellows_lift();
/// Once the kilns are cooled: off the deck of the lift's middle stage, through the slag heap and
/// the cold kiln to the quench pit, and back to the lift.
Route round_the_cold_kilns();

/// The flues on foot from the foot of their shaft, as far as the bot walks them yet: the turret's
/// plate, the first vent, its gate, the chase and the station past it.
Route flues_from_the_shaft();

/// Where the flues' road begins, as a line for the driver: in the suit behind the hub's water
/// curtain, with the dash that brought it through.
inline constexpr std::string_view flues_start =
    "start map2 1507 240 160 hassuit=yes vehicle=1 abilities=4";

/// Where the kilns' road begins, as a line for the driver: in the suit with its rockets, on the car
/// of the cistern lift in the hall, by the step up to the kilns' lift.
inline constexpr std::string_view kilns_start =
    "start map2 1108 152 160 hassuit=yes vehicle=1 abilities=1";

/// Where the lab's road begins, as a line for the driver: in the suit by the nursery's last lift,
/// with what the main road has gathered by then.
inline constexpr std::string_view lab_start =
    "start map5 1610 48 160 hassuit=yes vehicle=1 abilities=7 gunEquip=9 max_hp=12 "
    "items_collected=21 water_level=3 lava_cooled=1 flows_cleared=2 vents_cleared=3 "
    "bigpc_discovered=1 decoder_discovered=1 decoder_complete=1 lab_unlocked=1";
/// From there down the lift, through its waves, the pod and the duel, to the credits and the title.
Route lab_road();
/// Where the last fights begin, as a line for the driver: the same suit at the station before
/// the pod's room.
inline constexpr std::string_view pod_start =
    "start map6 1720 200 150 hassuit=yes vehicle=1 abilities=7 gunEquip=9 max_hp=12 "
    "items_collected=21 lab_unlocked=1";
/// From there the pod and the duel, to the credits and the title.
Route last_fights_road();
/// Where the duel's road begins, as a line for the driver: the same suit by the station between
/// the fights.
inline constexpr std::string_view duel_start =
    "start map6 1920 48 150 hassuit=yes vehicle=1 abilities=7 gunEquip=9 max_hp=12 "
    "items_collected=21 lab_unlocked=1";
/// From there the duel, to the credits and the title.
Route duel_road();
/// Where the road to the submarine's pen begins, as a line for the driver: in the suit on the
/// cisterns' landing, with the second tier drained.
inline constexpr std::string_view pen_start = "start map1 1605 88 136 hassuit=yes water_level=2";

/// In the suit from behind the hub's water curtain, through the blast door, and on foot through
/// the crawlway and down the flues' lift.
Route curtain_to_the_flues_lift();
/// From the station past the chase: the second vent, its gate, the vent boss from its turrets.
Route second_vent_to_the_boss();
/// Out of the boss's arena to the third vent, and home by the long climb to the lift.
Route third_vent_and_home();
/// Up at the head of the flues' lift, back through the crawlway to the suit.
Route flues_lift_to_the_suit();
/// From the foot of the kilns' lift in the hall, down it again, through the lock room with the log
/// beside the first hot-boy for its tank, and back up.
Route kilns_lift_to_the_tank_and_back();
/// From the foot of the kilns' lift in the hall, down the cistern lift to the column's head.
Route kilns_lift_to_the_column();
/// From the ferry's side of the column's head back up the cistern lift to its car in the hall.
Route ferry_to_the_hub();
/// From the cistern lift's car in the hall, by the station on the stairs and the galleries to
/// the water curtain, and through it by the dash.
Route hub_to_the_curtain();
/// From behind the hub's curtain down the flues, through all three vents and the vent boss, and
/// back up to the suit.
Route flues_road();

/// From the suit behind the blast door, back through the curtain to the console, whose radio dies.
Route suit_to_the_console();
/// From the wreck, with the decoder, back down the well to the lift, and up it to the console.
Route wreck_to_the_console();

/// With the three areas set right and the decoder found: the console breaks the lid, and the lift
/// goes down to the nursery.
Route console_to_the_nursery();
/// Through the nursery to its last lift, the waves on the ride down into the lab, and the station
/// before the pod's room.
Route nursery_to_the_lab();
/// Through the nursery as far as the room of its last lift.
Route through_the_nursery();
/// Down the nursery's last lift through the waves to the station before the pod's room.
Route down_into_the_lab();
/// From the foot of the nursery's well, by the spin jump, back up the lift to the hall.
Route nursery_back_to_the_hub();
/// A detour in the nursery, from the road over its crusher gallery down under the crushers to its
/// health upgrade, and back up to the road by the spin jump.
Route under_the_crushers_and_back();
/// From the door halfway down the nursery's well, over the squid vats, up the grass shelf and down
/// the chute to the cartridge, and across its spiked pit back into the well.
Route round_the_vats_to_the_cartridge();
/// From the door low in the well through the punchbot's pen to the nook, and on as the cat
/// through the duct and up the chimney to the technician's log, and back to the suit.
Route pen_and_duct_to_the_log();
/// From the station before the pod's room: the pod, the station and blast door between the
/// fights, and the copy of the pilot on foot.
Route lab_station_to_the_duel();
/// From the station before the pod's room to the pod's, and past the pod.
Route lab_station_to_the_pod();
/// From the station between the fights through the blast door to the copy of the pilot on foot.
Route station_to_the_duel();
/// From the duel's room, once the copy of the pilot is beaten, behind the hound to the escape pod,
/// and through the ending and the credits to the title.
Route escape_from_the_lab();
/// At the title, the finished slot taken up again in the sealed cabin.
Route continue_in_the_cabin();

/// Off the flues' road on foot, from their fan room along the gallery to the turret, whose shots
/// break the plate before the tank, and back.
Route past_the_plate_to_the_tank_and_back();
/// On foot with the spin jump, once two vents are clear: from where the flues' way home comes into
/// the ducts' store room, down past its still fan to the cartridge in the pocket under it, and up
/// out of it by a spin.
Route down_to_the_cartridge_in_the_pit();
/// In the suit, off the road through the hub's crawler hall: the cat up its stair of bridges and
/// the wall of the fan shaft over it, up the shaft by its fans to the health upgrade at its head,
/// down again to the suit, and on along the road.
Route up_the_fan_shaft_to_its_health_and_back();
/// On foot without the spin jump, where the flues' way home comes in over the last gate: up the
/// wall under the ledge to the cartridge on its altar, and down the drop home.
Route up_to_the_cartridge_over_the_last_gate();
/// In the suit with the spin jump, in the kilns' store off their second gate: the cooler on its
/// altar, from there by a spin to the cartridge on the high shelf, and out to the left.
Route up_to_the_stores_high_shelf();
/// In the suit with the spin jump, from the head of the nursery's well: off at its upper door
/// round the vats to the cartridge, back to the well's foot, up it to the lower door and through
/// the punchbot's pen to the technician's log, with the tank in his room, down to the foot again,
/// and back up the well and the lift to the hall.
Route round_the_nursery_well_for_its_items();

// Other ways through the whole game, each from launch.

/// The opening as far as the trader, then straight from the console to the kilns and through
/// them to the hot tubes before the spin jump is found, and back up to the hall.
Route kilns_before_the_spin_jump();
/// The main road without its side trips for health tanks, and without the tanks at the blast
/// doors of the wreck's heart and of the hall.
Route road_without_tanks();
/// Every item and every achievement but the one for taking no tank: the kilns before the spin
/// jump, each side trip on the way, and the trader's second trade before the lab.
Route full_game();

/// From the foot of the kilns' lift in the hall, down the kilns once they are cooled, with the
/// spin jump: the tank in the foreman's office, the store with the cooler and its high shelf, the
/// cartridge of the cold lake, and round by the crab's kiln and the old service lift, with the
/// tank on its rim, to the shaft and up.
Route cold_kilns_for_what_they_hold();
/// From the console up to the trader, who trades the hopper for all fourteen cartridges, and back
/// down the lift to the nursery.
Route console_to_the_trader_for_the_hopper();

}  // namespace walkthrough
