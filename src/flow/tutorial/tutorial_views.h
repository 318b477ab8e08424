#pragma once

#include "engine/runtime/object.h"
#include "flow/tutorial/tutorial_data.h"

namespace corvessa {

/// A copy of a tutorial of the document below `parent`: a canvas over everything that holds its steps as the states of
/// a machine, in order, each with its speech or panel, its pointing hand, its shade and its tap area, and at the end
/// the notice that it is complete. Its first step runs at once.
Object& BuildTutorial(Object& parent, const TutorialData& tutorial);

/// The same by its name in the document "tutorials"; an unknown name makes a tutorial that only completes.
Object& BuildTutorialNamed(Object& parent, const std::string& name);

}  // namespace corvessa
