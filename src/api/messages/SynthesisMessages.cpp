#include "api/messages/SynthesisMessages.h"

namespace Qel::API::Controller {

// The answer parsers of this family's kinds.
QEL_API_KIND_PARSER(SynthesisReinforceExec);
QEL_API_KIND_PARSER(SynthesisEvolutionExec);
QEL_API_KIND_PARSER(SynthesisInheritanceData);
QEL_API_KIND_PARSER(SynthesisInheritanceEstimate);
QEL_API_KIND_PARSER(SynthesisInheritanceExec);

}  // namespace Qel::API::Controller
