generate_assets(tables
  COMMAND python3 -B tools/tables/generate_tables.py ${GENERATED_DIR}/tables
  INPUTS tools/tables/*.py assets/tables/*.json)
