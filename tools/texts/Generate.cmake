generate_assets(texts
  COMMAND python3 tools/texts/merge_texts.py assets/texts ${GENERATED_DIR}/tables/Localize.json
  INPUTS tools/texts/*.py assets/texts/*.json)
