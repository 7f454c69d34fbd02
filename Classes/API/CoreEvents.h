#pragma once

/// Every event of the bus (`tcore::ICore::PushEvent`). The payload stands in brackets; a handler may ignore it.
enum eCoreEvent {
    /// Start-up finished.
    EVENT_APPLICATION_LAUNCHED = 0,
    /// Account login succeeded.
    EVENT_LOGIN_SUCCESS = 1,
    /// Account level rose.
    EVENT_ACCOUNT_LEVEL_UP = 2,
    /// The user switched account.
    EVENT_SWITCH_ACCOUNT = 3,
    /// A battle scene is being left.
    EVENT_LEAVE_WAR = 6,
    /// The settlement of a battle was shown.
    EVENT_SETTLEMENT_OVER = 8,
    /// A session finished connecting. [ISession*]
    EVENT_SESSION_CONNECTED = 9,
    /// A session failed to connect. [ISession*]
    EVENT_SESSION_CONNECT_FAILED = 10,
    /// A connected session was closed. [ISession*]
    EVENT_SESSION_DISCONNECTED = 11,
    /// Joystick touched.
    EVENT_JOYSTICK_START = 12,
    /// Joystick angle changed (degrees). [int]
    EVENT_JOYSTICK_CHANGED = 13,
    /// Joystick released.
    EVENT_JOYSTICK_STOP = 14,
    /// Touch began on a scene layer (its location). [engine::Vec2]
    EVENT_SCENE_TOUCH_BEGAN = 16,
    /// Screen touch held. [engine::Touch*]
    EVENT_SCREEN_TOUCH_HOLD = 19,
    /// Screen touch hold ended. [engine::Touch*]
    EVENT_SCREEN_TOUCH_HOLD_OVER = 20,
    /// A skill button is held. [IJoyButton*]
    EVENT_JOYBUTTON_HOLD = 21,
    /// A held skill button was released. [IJoyButton*]
    EVENT_JOYBUTTON_RELEASE = 22,
    /// A battle player or monster object was created. [IObject*]
    EVENT_PLAYER_CREATED = 23,
    /// A battle player object is released. [IObject*]
    EVENT_PLAYER_RELEASE = 24,
    /// The host player object was created. [IObject*]
    EVENT_HOST_PLAYER_CREATED = 26,
    /// The host player object is released. [IObject*]
    EVENT_HOST_PLAYER_RELEASE = 27,
    /// A player relived. [IObject*]
    EVENT_PLAYER_RELIVE = 28,
    /// Buy a tank (tank id). [int]
    EVENT_TANKS_BUY_TANK = 29,
    /// Buy a skin. [oSkinConfig]
    EVENT_TANKS_BUY_SKIN = 31,
    /// A tank was bought (tank id). [int]
    EVENT_TANKS_BUY_TANK_SUCCESS = 32,
    /// A skin was bought (skin id). [int]
    EVENT_TANKS_BUY_SKIN_SUCCESS = 33,
    /// Ask for the shop discount.
    EVENT_REQUEST_GET_DISCOUNT = 34,
    /// Open the gold exchange.
    EVENT_STORE_GOLD_CONVERT = 35,
    /// Gold exchange succeeded.
    EVENT_STORE_GOLD_CONVERT_SUCCESS = 36,
    /// Open the diamond top-up.
    EVENT_STORE_DIAMOND_RECHARGE = 37,
    /// Open the shop at a page. [int: a game::define::StoreEnterPage]
    EVENT_STORE_SET_ENTER_PAGE = 38,
    /// Tank and skin chosen in the match room. [game::SelectTankObj]
    EVENT_MATCH_SELECT_TANK = 39,
    /// Chip plan chosen in the match room.
    EVENT_MATCH_SELECT_PLAN = 40,
    /// Chip plan page selected (page). [int]
    EVENT_CHIP_SELECT_PAGE = 42,
    /// Chip slot selected (slot). [int]
    EVENT_CHIP_SELECT_SLOT = 44,
    /// Chip clicked (chip id). [int]
    EVENT_CHIP_CLICK_CHIP = 45,
    /// Chip bought in the shop (chip id). [int]
    EVENT_CHIP_BUY_SUCCESS = 46,
    /// Combine one chip (chip id). [int]
    EVENT_CHIP_COMBINE_ONE = 47,
    /// Combine all chips of a kind (chip id). [int]
    EVENT_CHIP_COMBINE_ALL = 48,
    /// The host was killed (killer, may be null). [IObject*]
    EVENT_PLAYER_SELF_DEAD = 50,
    /// An elite guard died. [oSERVER_MONSTER_DEATH_PUSH]
    EVENT_ELITE_DEAD = 51,
    /// A tower died. [oSERVER_MONSTER_DEATH_PUSH]
    EVENT_TOWER_DEAD = 52,
    /// A player or monster died (object id). [long long]
    EVENT_PLAYER_DEAD = 54,
    /// The battle ended.
    EVENT_BATTLE_OVER = 56,
    /// Aim.
    EVENT_AIM = 57,
    /// Cancel aim.
    EVENT_CANCEL_AIM = 58,
    /// Normal attack.
    EVENT_NORMAL_ATTACK = 59,
    /// Multi-kill banner. [oSERVER_DEATH_PUSH]
    EVENT_CONTINUE_KILL_MESSAGE = 60,
    /// Kill feed row. [oSERVER_DEATH_PUSH]
    EVENT_KILL_MESSAGE = 61,
    /// A player tank's experience or level changed. [IObject*]
    EVENT_PLAYER_EXP_CHANGE = 62,
    /// An attribute-change push was applied. [oSERVER_ATTR_CHANGE_PUSH]
    EVENT_ATTR_CHANGE = 63,
    /// First blood. [oSERVER_DEATH_PUSH]
    EVENT_FIRST_BLOOD = 64,
    /// A battle overlay created a skill button. [IJoyButton*]
    EVENT_GAME_UI_CREATE_SKILL_BTN = 66,
    /// Start the war clock.
    EVENT_UI_TIMEBOARD_START = 68,
    /// Stop the war clock.
    EVENT_UI_TIMEBOARD_OVER = 69,
    /// The battle ranking changed.
    EVENT_RANK_VIEW_REFRESH = 70,
    /// Clear the kill feed.
    EVENT_UI_KILLMESSAGE_OVER = 71,
    /// An expedition relive was handled. [int]
    EVENT_EXPEDITION_RELIEVE = 72,
    /// Battle scene entered and war set up.
    EVENT_WAR_START = 73,
    /// The war ended (battle object). [IObject*]
    EVENT_WAR_END = 74,
    /// Start a story battle.
    EVENT_PLOT_REQ_CREATE_TEAM = 75,
    /// Start an expedition battle.
    EVENT_EXPEDITION_REQ_CREATE_TEAM = 76,
    /// Start a boss battle.
    EVENT_BOSS_REQ_CREATE_TEAM = 77,
    /// Start a team match.
    EVENT_MATCH_REQ_CREATE_TEAM = 78,
    /// The host glides along an obstacle. [game::events::oglide]
    EVENT_GLIDE = 80,
    /// Show a player's details (account id). [long long]
    EVENT_FRIEND_DISPLAY_DETAIL = 81,
    /// Invite a friend (account id). [long long]
    EVENT_INVITE_FRIEND = 82,
    /// Friend online states stored.
    EVENT_REQUEST_FRIEND_STATUS_FINISH = 83,
    /// Send a friend request (account id). [long long]
    EVENT_ADD_FRIEND = 84,
    /// Delete a friend (account id). [long long]
    EVENT_DELETE_FRIEND = 85,
    /// Show the full friend list.
    EVENT_ALL_FRIENDS = 86,
    /// Fetch all friend data.
    EVENT_REQUEST_ALL_FRIEND = 87,
    /// All friend data stored.
    EVENT_REQUEST_ALL_FRIEND_INFO_SUCCESS = 88,
    /// Search a player.
    EVENT_SEARCH_PLAYER = 89,
    /// Handle the next queued friend request.
    EVENT_DEAL_FRIEND_REQUEST = 90,
    /// A member left the team (account id). [long long]
    EVENT_LEAVE_TEAM = 91,
    /// Check a pending team invitation.
    EVENT_CHECK_INVITE_REQUEST = 92,
    /// The war clock reached minute 2 or 4.
    EVENT_TWO_AND_FOUR_MINUTE_AFTER_START_WAR = 93,
    /// Task information stored.
    EVENT_MAIN_REQUEST_TASKINFO_SUCCESS = 94,
    /// Go to chip combining from a task.
    EVENT_MAIN_TASK_COMPOSE_CHIP = 95,
    /// A monster was created from a monster push. [IObject*]
    EVENT_CREATE_MONSTER_AFTER_PUSH = 98,
    /// The host became first in the ranking.
    EVENT_CHAOSWAR_HOST_BECOME_FIRST = 99,
    /// The host cast a skill (skill id). [int]
    EVENT_CAST_SKILL_SUCCESS = 100,
    /// A pick-up was collected. [oSERVER_PICK_PROP_PUSH]
    EVENT_PICKUP_PROP = 101,
    /// Buy a head board (id). [int]
    EVENT_REQUEST_BUY_HEAD_BOARD = 102,
    /// Use a head board (id). [int]
    EVENT_REQUEST_USE_HEAD_BOARD = 103,
    /// A head board was bought (id). [int]
    EVENT_BUY_HEAD_BOARD_SUCCESS = 104,
    /// A head board was put on (id). [int]
    EVENT_USE_HEAD_BOARD_SUCCESS = 105,
};
