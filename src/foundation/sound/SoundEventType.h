#pragma once

#include "engine/core/Describe.h"

namespace Quarn::Pellando {

/// The kinds of sound that key the sound table. Assets may hold their numbers, so new kinds go last.
ENGINE_DEFINE_ENUM(SoundEventType, m3_merge, m3_pour_out_low, m3_pour_out_high, m3_task_complete, m3_chip_take,
                   m3_chip_drop, m3_chip_add, chip_first_drop, ui_click, jingle_match_start, jingle_win, meta_star_use,
                   ui_progress_bar_loop, ui_window_close, ui_window_open, mute_music, mute_sounds,
                   m3_booster_auto_merge, m3_booster_hint, m3_booster_hint_mark, m3_booster_magnet, m3_booster_shaker,
                   m3_booster_time_freeze, jingle_location_complete, jingle_lose, jingle_time_is_up, ui_building_glow,
                   ui_progress_bar_full, ui_confetti, ui_chest_jump_1, ui_chest_jump_2, ui_chest_open,
                   ui_chest_shine_loop, ui_coin_flyin, ui_star_flyin, ui_star_flyout, ui_check_task, ui_bank_window,
                   ui_menus_close, ui_menus_open, ui_table_appear, ui_help_bubble, ui_task_move_up, ui_button_appear,
                   amb_gameplay_outdoor, amb_gameplay_indoor, m3_drop_chip, music_core, m3_prebooster_time);

}  // namespace Quarn::Pellando
