/*
 * Gives the generator interface's virtual destructor its out-of-line definition.
 */
#include "analyses/random_source.h"

namespace analyses {

RandomSource::~RandomSource() = default;

}  // namespace analyses
