#pragma once

#include <string_view>

#include "game/props/PropConfig.h"

namespace game {

class PropMove;

/// A kind of prop. Props are told apart only by parts of their names.
struct PropKind {
    int id;
    std::string_view idName;        ///< The part of the name that gives the id.
    std::string_view dispatchName;  ///< The part that selects the config.
    PropConfig* (*findConfig)(const Object&);
    float PropMove::*offset;
};

/// How many of the kinds a dispatcher knows.
enum class Chain {
    full,
    courtside,  ///< Tables, chairs, racks, trash and recycling cans.
};

/// The kind with this id, or null.
const PropKind* KindWithId(int id);
/// The id that a prop's name gives, or -1.
int KindIdOf(const Object& prop);
/// The kind whose config handles this prop, or null.
const PropKind* DispatchKindOf(const Object& prop, Chain chain = Chain::full);
bool IsDispatchedAs(const Object& prop, std::string_view dispatchName);

/// Runs `operation` on the config of the prop's kind. An unknown prop gets an error line and stays as it is.
void Dispatch(Object& prop, void (PropConfig::*operation)(), Chain chain = Chain::full);

}  // namespace game
