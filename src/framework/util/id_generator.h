// Ids for the run, counted from 1: the audio components tag each sound they start with one.
#pragma once

namespace popcomb::Ombrelix::IdGenerator {

int GetNewId();

}  // namespace popcomb::Ombrelix::IdGenerator
