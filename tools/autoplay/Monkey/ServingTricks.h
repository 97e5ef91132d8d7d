// Tricks at the counter: good play, so that levels are won, and play that is hasty, wrong or late.
#pragma once

#include "Monkey/Playground.h"

namespace Zarnel2::Autoplay::Tricks {

void PlayOneMove(Playground& at);
void OfferCandy(Playground& at);
void ServeACup(Playground& at);
void PlayInHaste(Playground& at);
void ServeAWrongCup(Playground& at);
void ServeAtTheLastMoment(Playground& at);

}  // namespace Zarnel2::Autoplay::Tricks
