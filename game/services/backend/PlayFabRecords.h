/*
 * Declares the backend's message bodies as plain structs and pairs each with a descriptor that
 * ties its members to their JSON names. Ordinary structs get theirs from a macro that lists the
 * members, so a new member has to be added to that list too. The class templates have handwritten
 * lumDescribe overloads instead. PlayFabResponse wraps the answer types, and PlayFabHelper unwraps
 * its data before handing a result on.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "game/shell/data/GameTable.h"
#include "platform/reflection/FieldDescriptor.h"

// The backend's request and answer bodies; JSON keys are the field names.
namespace Brask::Quarvel {

// Every answer: {"code", "status", "data"}; `code` is not examined.
template <class T>
struct PlayFabResponse {
    std::int32_t code = 0;
    std::string status;
    // Value-initialised, so a number in T starts at 0 and not at an indeterminate value.
    T data{};
};
// The type_identity argument carries the type alone, so the overload is chosen without making a
// response object.
template <class T>
constexpr auto lumDescribe(std::type_identity<PlayFabResponse<T>>) {
    using R = PlayFabResponse<T>;
    return Platform::makeRecordDescriptor<R>(Platform::TypeKind::Reference, "PlayFabResponse", kGameLibrary,
                                             Platform::makeField<R>("code", &R::code),
                                             Platform::makeField<R>("status", &R::status),
                                             Platform::makeField<R>("data", &R::data));
}

// _makeLoginRequest fills this by position. TitleId and CustomId are both strings, so swapping
// them would still compile and send each under the other's key.
struct LoginRequest {
    // True lets the service make an account for an id it has not seen, so a new player needs no
    // separate registration.
    bool CreateAccount = true;
    std::string TitleId;
    std::string CustomId;
};
LUM_VALUE_RECORD(LoginRequest, "LoginRequest", kGameLibrary, CreateAccount, TitleId, CustomId)

struct LoginResponse {
    // This is the credential that post passes along with each later call, so it has to stay out of
    // log lines.
    std::string SessionTicket;
};
LUM_VALUE_RECORD(LoginResponse, "LoginResponse", kGameLibrary, SessionTicket)

// Sent with the wanted name; answered with the stored one.
struct UpdateUserNameBody {
    std::string DisplayName;
};
LUM_VALUE_RECORD(UpdateUserNameBody, "UpdateUserNameBody", kGameLibrary, DisplayName)

struct TutorialParam {
    std::string TutorialState;
    bool isFinal = false;
};
LUM_RECORD(TutorialParam, "TutorialParam", kGameLibrary, TutorialState, isFinal)

struct AdParam {
    std::string adOffer;
};
LUM_RECORD(AdParam, "AdParam", kGameLibrary, adOffer)

struct IAPParam {
    // Kept as text, so no floating-point rounding can change the amount on its way out.
    std::string price;
    std::string productID;
    std::string currency;
};
LUM_RECORD(IAPParam, "IAPParam", kGameLibrary, price, productID, currency)

// A player event: its name and its body.
template <class Body>
struct EventRequestBody {
    std::string EventName;
    // The underscore is needed because a member may not reuse the name of the template parameter
    // Body. The descriptor below still gives it the JSON key "Body".
    Body Body_{};
};
template <class Body>
constexpr auto lumDescribe(std::type_identity<EventRequestBody<Body>>) {
    using R = EventRequestBody<Body>;
    return Platform::makeRecordDescriptor<R>(Platform::TypeKind::Reference, "EventRequestBody", kGameLibrary,
                                             Platform::makeField<R>("EventName", &R::EventName),
                                             Platform::makeField<R>("Body", &R::Body_));
}
using TutorialRequestBody = EventRequestBody<TutorialParam>;
using AdRequestBody = EventRequestBody<AdParam>;
using IAPRequestBody = EventRequestBody<IAPParam>;

struct StatisticDetail {
    std::string StatisticName;
    // A signed 32-bit number, so a statistic can go no higher than 2,147,483,647.
    std::int32_t Value = 0;
    // Text here, unlike the integer Version of the leaderboard request and answer.
    std::string Version;
};
LUM_VALUE_RECORD(StatisticDetail, "StatisticDetail", kGameLibrary, StatisticName, Value, Version)

struct UpdateStatisticBody {
    std::vector<StatisticDetail> Statistics;
};
LUM_VALUE_RECORD(UpdateStatisticBody, "UpdateStatisticBody", kGameLibrary, Statistics)

struct PlayerProfile {
    bool ShowDisplayName = true;
};
LUM_RECORD(PlayerProfile, "PlayerProfile", kGameLibrary, ShowDisplayName)

// All six fields are sent.
struct GetLeaderboardRequest {
    // GetPlayerLeaderboardEntry relies on this default to get a single entry; GetLeaderboard
    // overwrites it with its count.
    std::int32_t MaxResultsCount = 1;
    std::int32_t StartPosition = 0;
    std::string StatisticName;
    // While this is false the service uses the current version, so the 0 in Version selects
    // nothing.
    bool UseSpecificVersion = false;
    std::int32_t Version = 0;
    PlayerProfile ProfileConstraints;
};
LUM_RECORD(GetLeaderboardRequest, "GetLeaderboardRequest", kGameLibrary, MaxResultsCount, StartPosition, StatisticName,
           UseSpecificVersion, Version, ProfileConstraints)

struct PlayerData {
    std::string DisplayName;
    std::string PlayerId;
    std::string PublisherId;
    std::string Created;
    // LeaderboardEntry's defaulted comparison covers its Profile and so depends on this operator;
    // without it, that one would be deleted.
    friend bool operator==(const PlayerData&, const PlayerData&) = default;
};
LUM_RECORD(PlayerData, "PlayerData", kGameLibrary, DisplayName, PlayerId, PublisherId, Created)

struct LeaderboardEntry {
    std::string DisplayName;
    std::string PlayFabId;
    // The service counts from 0: the top entry has 0 and the third has 2.
    std::int32_t Position = 0;
    PlayerData Profile;
    std::int32_t StatValue = 0;
    friend bool operator==(const LeaderboardEntry&, const LeaderboardEntry&) = default;
};
LUM_RECORD(LeaderboardEntry, "LeaderboardEntry", kGameLibrary, DisplayName, PlayFabId, Position, Profile, StatValue)

struct GetLeaderBoardResponse {
    std::vector<LeaderboardEntry> Leaderboard;
    std::string NextReset;
    std::int32_t Version = 0;
};
LUM_RECORD(GetLeaderBoardResponse, "GetLeaderBoardResponse", kGameLibrary, Leaderboard, NextReset, Version)

struct GetTitleDataRequest {
    std::vector<std::string> Keys;
};
LUM_RECORD(GetTitleDataRequest, "GetTitleDataRequest", kGameLibrary, Keys)

struct GetTitleDataResponse {
    // A requested key may be missing from this map, which is why GetTitleData searches it with
    // find.
    std::map<std::string, std::string> Data;
};
LUM_RECORD(GetTitleDataResponse, "GetTitleDataResponse", kGameLibrary, Data)

// The server's UTC time as ISO 8601 text.
struct GetTimeResponse {
    std::string Time;
};
LUM_RECORD(GetTimeResponse, "GetTimeResponse", kGameLibrary, Time)

template <class Parameter>
struct ExecuteCloudScriptRequest {
    // ExecuteCloudScript fills the four members by position, so their order has to match its
    // initialiser.
    std::string FunctionName;
    Parameter FunctionParameter{};
    bool GeneratePlayStreamEvent = false;
    std::string RevisionSelection = "Live";
};
template <class Parameter>
constexpr auto lumDescribe(std::type_identity<ExecuteCloudScriptRequest<Parameter>>) {
    using R = ExecuteCloudScriptRequest<Parameter>;
    return Platform::makeRecordDescriptor<R>(
        Platform::TypeKind::Value, "ExecuteCloudScriptRequest", kGameLibrary,
        Platform::makeField<R>("FunctionName", &R::FunctionName),
        Platform::makeField<R>("FunctionParameter", &R::FunctionParameter),
        Platform::makeField<R>("GeneratePlayStreamEvent", &R::GeneratePlayStreamEvent),
        Platform::makeField<R>("RevisionSelection", &R::RevisionSelection));
}

template <class T>
struct ExecuteCloudScriptResponse {
    std::string FunctionName;
    // T must be default-constructible and readable from JSON itself, because the result is parsed
    // straight into this member.
    T FunctionResult{};
};
template <class T>
constexpr auto lumDescribe(std::type_identity<ExecuteCloudScriptResponse<T>>) {
    using R = ExecuteCloudScriptResponse<T>;
    return Platform::makeRecordDescriptor<R>(Platform::TypeKind::Value, "ExecuteCloudScriptResponse", kGameLibrary,
                                             Platform::makeField<R>("FunctionName", &R::FunctionName),
                                             Platform::makeField<R>("FunctionResult", &R::FunctionResult));
}

}  // namespace Brask::Quarvel
