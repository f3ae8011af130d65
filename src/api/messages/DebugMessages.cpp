#include "api/messages/DebugMessages.h"

// The debug kinds exist only in builds with the debug tools.
#if defined(QEL_DEBUG_TOOLS)
namespace Qel::API::Controller {

// The answer parsers of this family's kinds.
QEL_API_KIND_PARSER(DebugAddItem);
QEL_API_KIND_PARSER(DebugDeleteUser);
QEL_API_KIND_PARSER(DebugSetAxe);
QEL_API_KIND_PARSER(DebugSetPower);
QEL_API_KIND_PARSER(DebugSetFreezeTime);
QEL_API_KIND_PARSER(DebugSetOffsetSec);
QEL_API_KIND_PARSER(DebugCollectionMonster);
QEL_API_KIND_PARSER(DebugCollectionHero);
QEL_API_KIND_PARSER(DebugStageClear);

}  // namespace Qel::API::Controller
#endif
