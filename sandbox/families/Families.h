#pragma once

namespace vosk::sandbox {

class Routes;

// One function for each source of this folder; the sandbox's constructor calls them.
void AddConnectionRoutes(Routes& routes);
void AddCharacterListRoutes(Routes& routes);
void AddWorldRoutes(Routes& routes);
void AddItemRoutes(Routes& routes);
void AddSkillRoutes(Routes& routes);
void AddQuestRoutes(Routes& routes);
void AddPartyRoutes(Routes& routes);
void AddSiegeRoutes(Routes& routes);
void AddEmptyStateRoutes(Routes& routes);
void AddChatRoutes(Routes& routes);
void AddHudRoutes(Routes& routes);

}  // namespace vosk::sandbox
