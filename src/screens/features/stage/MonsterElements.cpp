/*
 * Looks up the monster in each slot and lights the icon of its element.
 */
#include "screens/features/stage/MonsterElements.h"

#include "tables/Tables.h"
#include "tables/rows/HeroTables.h"
#include "tables/rows/StageTables.h"

void ShowMonsterElements(const RefList<Node>& icons, const Zun::WaveColumns& waves) {
    // Rows are redrawn for other stages, so icons lit earlier must go dark first.
    for (Node* icon : icons) icon->SetActive(false);
    for (int slot = 0; slot < Zun::WaveColumns::kMonsterSlots; ++slot) {
        const int element = Zun::GetTable<Zun::Character>().GetData(waves.GetMonsterIdx(slot)).attr_type;
        // Element 0 lights nothing, and element 3 lights icons[2]. Monsters that share an element
        // light the same icon.
        if (element != 0) icons[element - 1]->SetActive(true);
    }
}
